#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace engine {

enum class TimeBase {
    /// Follows the time scale, stops in the background, and takes steps of at most a third of a second.
    Game,
    Real,
};

/// The two clocks of the frame. Both are read once, when the frame begins.
class Time final : public Service<Time> {
public:
    static constexpr double kFixedStep = 1.0 / 50.0;
    static constexpr double kLongestStep = 1.0 / 3.0;

    explicit Time(const Clock& clock);

    /// Seconds since the application started.
    static double Now(TimeBase base = TimeBase::Game) { return Current().Of(base).now; }
    /// Seconds between the last frame and this one.
    static float Delta(TimeBase base = TimeBase::Game) { return Current().Of(base).delta; }
    /// Whether `Now(base)` has come to `moment`, forgiving the rounding that a sum of frame times gathers.
    static bool HasReached(double moment, TimeBase base) { return Now(base) >= moment - 1e-6; }

    /// Real time read afresh, for hooks that run between frames, as on the return from the background.
    static double SinceStartup() { return Current()._clock.Seconds() - Current()._startedAt; }
    /// The moment from which a wait that is set now is measured. Real time is read afresh: a wait set between two
    /// frames, as on the return from the background, would otherwise count the time spent away as waited.
    static double StartOfWait(TimeBase base) { return base == TimeBase::Game ? Now() : SinceStartup(); }

    static void SetScale(float scale);

    static std::uint64_t FrameCount() { return Current()._frameCount; }

    /// The device's calendar, read afresh.
    static DateTime UtcNow() { return Current()._clock.UtcNow(); }
    /// `utc` moved into the device's time zone.
    static DateTime ToLocal(DateTime utc);

    void BeginFrame();
    /// Takes one fixed step out of the game time that has passed; false when less than one is left.
    bool TakeFixedStep();
    /// Keeps the time spent in the background out of game time.
    void Resume();

private:
    struct Reading {
        double now = 0.0;
        float delta = 0.0f;
    };

    const Reading& Of(TimeBase base) const { return base == TimeBase::Game ? _game : _real; }

    const Clock& _clock;
    double _startedAt;
    double _gameReadAt;
    Reading _game;
    Reading _real;
    double _fixedNow = 0.0;
    float _scale = 1.0f;
    std::uint64_t _frameCount = 0;
};

}  // namespace engine
