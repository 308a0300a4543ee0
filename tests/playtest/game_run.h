#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "desktop/phone/phone.h"
#include "engine/application/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/offscreen_context.h"
#include "playtest/frame_statistics.h"
#include "playtest/progress_watch.h"

namespace playtest {

/// A step could not be done, or the game logged an exception.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on the simulated phone, without a window and on a virtual clock. It reports the log and every call
/// over the Java bridge.
class GameRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    GameRun(const engine::ApplicationOptions& options, bool drawsEveryFrame);
    GameRun(const GameRun&) = delete;
    ~GameRun();

    desktop::Phone& Phone() { return *_phone; }
    FrameStatistics& Statistics() { return _statistics; }
    double Seconds() const { return _clock.Seconds(); }

    /// Runs the load-time hooks and loads the boot scene.
    void Start();
    void Frame();
    void Pass(double seconds);
    /// Runs frames until `holds`, and gives up after a minute.
    void Await(const std::string& what, const std::function<bool()>& holds);
    void WatchProgress(bool lingers) { _watch.emplace(lingers); }
    void VisitBackground(double seconds);
    /// Draws the screen again at its still quality, and writes that.
    void SaveScreenshot(const std::string& file);
    /// Writes the screen as the window shows it after the last frame. Unless every frame is drawn, that frame is drawn
    /// now, on its own.
    void SaveFrame(const std::string& file);
    /// Quits as closing the window does.
    void Close();

private:
    void DrawAndMeasure();
    void FailOnLoggedException() const;

    engine::VirtualClock _clock;
    bool _drawsEveryFrame;
    FrameStatistics _statistics;
    std::optional<ProgressWatch> _watch;
    /// The time that printing has taken in this frame, which is not the game's.
    double _reportingMs = 0.0;
    std::optional<std::string> _loggedException;
    /// What the screen showed before a still picture was drawn over it, until a frame is drawn again.
    std::optional<engine::Bitmap> _shownUnderPicture;
    engine::OffscreenContext _graphics;
    std::optional<engine::Application> _application;
    std::optional<desktop::Phone> _phone;
};

/// Fails a step that has gone a minute of game time without headway.
class Patience {
public:
    Patience(const GameRun& run, std::string what) : _run(run), _what(std::move(what)), _since(run.Seconds()) {}

    /// Any value of `headway` above the best so far starts the minute anew.
    void Check(double headway = 0.0);

private:
    const GameRun& _run;
    std::string _what;
    double _since;
    double _best = 0.0;
};

}  // namespace playtest
