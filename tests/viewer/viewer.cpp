// Draws a scene or template file to a PNG, for those who make content. See docs/rendering.md.

#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/game_types.h"
#include "support/headless_engine.h"

namespace {

struct Request {
    std::string scene;
    std::string picture;
    std::vector<std::string> assetFolders;
    std::pair<int, int> size{540, 960};
    double seconds = 0.0;
    std::vector<std::string> parameters;
    bool isLive = false;
};

// Draws the scene five times without advancing the clock, and prints the counts of the last
// drawing with the time of the fastest, since other work on the machine can only make a frame
// slower.
void ReportCost(engine::Application& application) {
    constexpr int kFrames = 5;
    engine::Gpu& gpu = engine::Gpu::Current();
    // A start value that any real frame undercuts.
    std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
    engine::DrawCounts counts;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Discards what was counted before, so that the counts taken below cover this one frame.
        gpu.TakeCounts();
        const auto start = std::chrono::steady_clock::now();
        application.DrawFrame();
        // Stands inside the measured span, so that the GPU's work is timed and not just the
        // handing over of commands.
        gpu.Finish();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        counts = gpu.TakeCounts();
    }
    fmt::print("{} draw calls, {} triangles, {:.1f} ms\n", counts.drawCalls, counts.triangles, best.count());
}

// "Speed=2" sets 2 and a bare "Speed" sets 1, on each animator that has the parameter. A value
// that is not a number becomes 0 through `atoi`, and a name that no animator has is passed over in
// silence.
void SetParameter(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    const std::string name = assignment.substr(0, equals);
    for (engine::Animator* animator : engine::Scene::FindAll<engine::Animator>()) {
        if (animator->HasParameter(name)) {
            animator->SetInteger(name, equals != std::string::npos ? std::atoi(&assignment[equals + 1]) : 1);
        }
    }
}

void Draw(const Request& request) {
    const engine::PixelSize size{request.size.first, request.size.second};
    // Declared before `host`, so that it exists when the application is made and outlives it.
    const engine::OffscreenContext context(size);
    game::RegisterGameTypes();
    test::HeadlessEngine host([&](engine::ApplicationOptions& options) {
        options.screenSize = size;
        // Runs after the host has filled in its own folders, so the requested ones come before
        // them all. Among themselves they keep the order of the command line, and the first wins.
        options.assetFolders.insert(options.assetFolders.begin(), request.assetFolders.begin(),
                                    request.assetFolders.end());
    });
    engine::Scene::Copy(engine::Assets::Load<engine::Template>(request.scene)->Root());
    // This frame comes on top of the requested time: one second runs 61 frames in all, and zero
    // seconds just this one. The parameters are set after it, so `Pass` runs wholly under their
    // influence.
    host.Step();
    std::ranges::for_each(request.parameters, SetParameter);
    host.Pass(request.seconds);

    ReportCost(host.App());
    // A live picture is read from what the last `DrawFrame` in `ReportCost` left in the target, so
    // that call must come first.
    const engine::Bitmap picture = request.isLive ? engine::Gpu::Current().ReadTarget() : host.App().TakePicture();
    engine::ReplaceFile(std::filesystem::absolute(request.picture), picture.EncodePng());
    // The host captured the engine's log, so the lines would be lost if they were not printed
    // here.
    for (const std::string& line : host.LogLines()) {
        fmt::print(stderr, "{}\n", line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Draws a scene or template file to a PNG.");
    commandLine.add_option("scene", request.scene, "Its path below an asset folder")->required();
    commandLine.add_option("picture", request.picture, "The PNG to write")->required();
    // A list option would otherwise also swallow the words after its value, such as the scene and
    // the picture.
    commandLine.add_option("--assets", request.assetFolders, "A folder whose files hide the game's")
        ->allow_extra_args(false);
    commandLine.add_option("--size", request.size, "WxH")->delimiter('x')->check(CLI::Range(1, 4096));
    commandLine.add_option("--seconds", request.seconds, "How long the scene runs first");
    commandLine.add_option("--set", request.parameters, "An animator parameter: Name or Name=value")
        ->allow_extra_args(false);
    commandLine.add_flag("--live", request.isLive, "Draw as the window does, not as a still");
    CLI11_PARSE(commandLine, argc, argv);

    // Only an `engine::Error` becomes a message and status 2. A bad command line has already ended
    // the program in `CLI11_PARSE`, with the library's own status.
    try {
        Draw(request);
    } catch (const engine::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
