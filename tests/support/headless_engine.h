#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace test {

/// A running engine with an empty scene, a virtual clock, a fresh data folder and a captured log. It sees the game's
/// assets, over them tests/assets, and over those what `WriteAsset` writes.
class HeadlessEngine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    /// `configure` may change the options before the application is made.
    explicit HeadlessEngine(const std::function<void(engine::ApplicationOptions&)>& configure = {});
    HeadlessEngine(const HeadlessEngine&) = delete;
    ~HeadlessEngine();

    engine::Application& App() { return *_application; }
    engine::VirtualClock& Clock() { return _clock; }

    void Step(int frames = 1);
    /// Runs frames for that long.
    void Pass(double seconds);
    /// Runs frames, no faster than real time, for what waits on a socket or a thread. False after `limitSeconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& isDone, double limitSeconds = 30.0);

    void WriteAsset(const std::string& path, std::string_view contents) const;
    /// Overrides members of the settings asset of that type, as `--settings` does. Call it before their first use.
    void OverrideSettings(const std::string& typeName, std::string_view json) const;

    std::vector<std::string> LogLines() const;
    /// Gives the lines of that level, and forgets them.
    std::vector<std::string> TakeLog(engine::LogLevel level);

protected:
    /// Ends the application, so that what its last hooks log can still be looked at.
    void ShutDown() { _application.reset(); }

private:
    TemporaryFolder _folder;
    engine::VirtualClock _clock;
    std::vector<std::pair<engine::LogLevel, std::string>> _log;
    std::optional<engine::Application> _application;
};

}  // namespace test
