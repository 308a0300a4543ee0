/*
 * Hosts an engine application whose time moves when the virtual clock is advanced, not with the
 * wall clock. `Pass` and `StepUntil` both go through `Step`, which advances the clock and then
 * runs a frame. Written assets, settings and the application's data share one temporary folder,
 * and the log sink fills `_log`, from which `TakeLog` removes lines by level.
 */
#include "support/headless_engine.h"

#include <cmath>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/files.h"

namespace test {

using namespace std::chrono;

HeadlessEngine::HeadlessEngine(const std::function<void(engine::ApplicationOptions&)>& configure)
    : _clock(sys_days(2025y / March / 14d) + 10h) {
    // Set before the application is made, so that what its construction logs is caught too.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) { _log.emplace_back(level, line); });

    engine::ApplicationOptions options{
        .assetFolders = engine::Assets::InstalledFolders(),
        .settingsOverrides = _folder.Path() / "settings",
        .dataFolder = _folder.Path() / "data",
        .seed = 1,
    };
    // The order is the precedence: a file in an earlier folder hides its namesake in a later one.
    options.assetFolders.insert(options.assetFolders.begin(),
                                {_folder.Path() / "assets", engine::ProgramFolder().parent_path() / "test-assets"});
    if (configure) {
        configure(options);
    }
    _application.emplace(std::move(options), _clock);
}

HeadlessEngine::~HeadlessEngine() {
    ShutDown();
    // The sink holds a pointer to this object, so it must go, but only after the shutdown whose
    // last lines it still catches.
    engine::Log::SetSink({});
}

void HeadlessEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _clock.Advance(kFrameSeconds);
        App().RunFrame();
    }
}

void HeadlessEngine::Pass(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30 frames, and 0.001 seconds runs none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool HeadlessEngine::StepUntil(const std::function<bool()>& isDone, double limitSeconds) {
    // The limit counts virtual time. The loop asks `isDone` before it looks at the deadline, so a
    // condition met by the last frame still counts.
    const double deadline = _clock.Seconds() + limitSeconds;
    while (!isDone()) {
        if (_clock.Seconds() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(duration<double>(kFrameSeconds));
        Step();
    }
    return true;
}

void HeadlessEngine::WriteAsset(const std::string& path, std::string_view contents) const {
    engine::ReplaceFile(_folder.Path() / "assets" / path, contents);
}

void HeadlessEngine::OverrideSettings(const std::string& typeName, std::string_view json) const {
    engine::ReplaceFile(_folder.Path() / "settings" / (typeName + ".json"), json);
}

std::vector<std::string> HeadlessEngine::LogLines() const {
    std::vector<std::string> lines;
    for (const auto& [level, line] : _log) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> HeadlessEngine::TakeLog(engine::LogLevel level) {
    std::vector<std::string> lines;
    // The predicate copies each line that it is about to have erased; lines of other levels stay,
    // in their order.
    std::erase_if(_log, [&](const auto& entry) {
        if (entry.first == level) {
            lines.push_back(entry.second);
        }
        return entry.first == level;
    });
    return lines;
}

}  // namespace test
