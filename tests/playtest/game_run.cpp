/*
 * Runs the game on a virtual clock and measures what each frame costs. `Start` hooks up the
 * reports before the game loads; after that, game time moves on through `Frame`, apart from the
 * jump of a visit to the background. An exception in the log is not thrown on the spot: the log
 * sink stores it, and the next check turns it into a `StepFailure`.
 */
#include "playtest/game_run.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/network.h"
#include "engine/render/bitmap.h"
#include "game/game_types.h"
#include "playtest/report.h"

namespace playtest {
namespace {

constexpr double kPatienceSeconds = 60.0;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

GameRun::GameRun(const engine::ApplicationOptions& options, bool drawsEveryFrame)
    : _clock(engine::SystemClock().UtcNow()), _drawsEveryFrame(drawsEveryFrame), _graphics(options.screenSize) {
    // The application and the phone are optionals so that they can be built here, after the types
    // are registered, and not in the initialiser list.
    game::RegisterGameTypes();
    _application.emplace(options, _clock);
    _phone.emplace();
    _application->LoadAllContent();
}

GameRun::~GameRun() {
    // Taken down in reverse order. The sink goes last, so lines logged during the shutdown are
    // still reported, but it must go, as it holds `this`.
    _phone.reset();
    _application.reset();
    engine::Log::SetSink({});
}

void GameRun::Start() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        // The first exception is kept, and later ones do not replace it.
        if (level == engine::LogLevel::Exception && !_loggedException) {
            _loggedException = line;
        }
        _reportingMs +=
            MillisecondsOf([&] { Report(Seconds(), {{"log", line}, {"level", engine::LogLevelName(level)}}); });
    });
    engine::JavaBridge::Current().OnCall.Subscribe([this](const engine::JavaCall& call) {
        _reportingMs += MillisecondsOf([&] {
            // Parsed again so that the arguments are nested as JSON and not printed as one quoted
            // string.
            Report(Seconds(),
                   {{"call", call.method}, {"args", nlohmann::ordered_json::parse(engine::ToJson(call.arguments))}});
        });
    });
    // Comes after the sink and the subscription, so that what the hooks log or call is reported
    // too.
    game::RunLoadTimeHooks();
    _application->LoadFirstScene();
    FailOnLoggedException();
}

void GameRun::Frame() {
    if (_application->IsQuitRequested()) {
        throw StepFailure("the game has quit");
    }
    // Answers from the network take real time, while frames here may run much faster. Sleeping
    // keeps game time from racing past a request.
    if (engine::Network::IsRequestInFlight()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    _clock.Advance(kFrameSeconds);
    _reportingMs = 0.0;
    const double frameMs = MillisecondsOf([this] { _application->RunFrame(); });
    const std::chrono::duration<double, std::milli> offscreen = engine::Gpu::Current().TakeCounts().offscreenTime;
    // A frame of 12 ms with 3 ms of reporting and 4 ms of offscreen drawing counts as 5 ms of
    // logic.
    _statistics.AddLogic(frameMs - _reportingMs - offscreen.count());
    _statistics.AddOffscreen(offscreen.count());
    if (_drawsEveryFrame) {
        DrawAndMeasure();
    }
    if (_watch) {
        _watch->AfterFrame(Seconds());
    }
    FailOnLoggedException();
}

void GameRun::Pass(double seconds) {
    // Rounded to whole frames: 0.1 seconds are 6 frames, and less than half a frame is none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) {
        Frame();
    }
}

void GameRun::Await(const std::string& what, const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so nothing runs if it holds already.
    for (Patience patience(*this, what); !holds(); Frame()) {
        patience.Check();
    }
}

void GameRun::VisitBackground(double seconds) {
    _phone->SetInBackground(true);
    // The time passes in one jump without frames, and the game meets the gap in the frame below.
    _clock.Advance(seconds);
    _phone->SetInBackground(false);
    Frame();
}

void GameRun::SaveScreenshot(const std::string& file) {
    DrawAndMeasure();
    // Read before the still picture is taken, so that `SaveFrame` can still write what the window
    // showed.
    _shownUnderPicture = engine::Gpu::Current().ReadTarget();
    engine::ReplaceFile(std::filesystem::absolute(file), _application->TakePicture().EncodePng());
}

void GameRun::SaveFrame(const std::string& file) {
    if (!_drawsEveryFrame) {
        DrawAndMeasure();
    }
    // Read back rather than drawn again, since a second drawing would be another frame, to the figures and to the layer
    // of what stands still.
    const engine::Bitmap shown = _shownUnderPicture ? *_shownUnderPicture : engine::Gpu::Current().ReadTarget();
    engine::ReplaceFile(std::filesystem::absolute(file), shown.EncodePng());
}

void GameRun::Close() {
    _phone->Close();
    FailOnLoggedException();
}

void GameRun::DrawAndMeasure() {
    // The target is about to be drawn anew, so the kept copy would be out of date.
    _shownUnderPicture.reset();
    engine::Gpu& gpu = engine::Gpu::Current();
    // The result is dropped on purpose: what was counted earlier must not be added to this
    // drawing.
    gpu.TakeCounts();
    const double milliseconds = MillisecondsOf([&] {
        _application->DrawFrame();
        // Inside the timing, so that it covers the work of the GPU and not just the issuing of
        // commands.
        gpu.Finish();
    });
    const engine::DrawCounts counts = gpu.TakeCounts();
    _statistics.AddPicture(milliseconds, static_cast<int>(counts.drawCalls), static_cast<int>(counts.triangles));
}

void GameRun::FailOnLoggedException() const {
    if (_loggedException) {
        throw StepFailure("an exception was logged: " + *_loggedException);
    }
}

void Patience::Check(double headway) {
    // Headway must grow to count. With the default of 0 it doesn't, so the minute then runs from
    // when the object was made.
    if (headway > _best) {
        _best = headway;
        _since = _run.Seconds();
    } else if (_run.Seconds() - _since > kPatienceSeconds) {
        throw StepFailure("gave up waiting for " + _what);
    }
}

}  // namespace playtest
