#include <benchmark/benchmark.h>

#include "desktop/host/window.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

constexpr const char* kRoomCamera = R"({"position": [0, 1.6, -3.5], "rotation": [9.5, 0, 0],
    "components": {"Camera": {"fieldOfView": 54}}})";
constexpr const char* kCloseUpCamera = R"({"position": [0, 1.45, -3],
    "components": {"Camera": {"orthographic": true, "orthographicSize": 0.48}}})";
constexpr const char* kSalon = R"({"children": [
    {"name": "Room", "template": "templates/room/room.json"},
    {"name": "Client", "template": "templates/client/client.json", "position": 0,
     "components": {"ClipPlayer": {"clip": null, "playOnActivation": false}},
     "edit": {"Outfits/Sundress": {"active": true}, "Hair/Waves": {"active": true},
              "#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}}]})";

/// A window that only clears and swaps: the yardstick for the frames below.
void BareFrame(benchmark::State& state) {
    const test::HeadlessEngine engine;
    desktop::Window window(Screen::Size());
    Gpu::Current().TargetScreen();
    for ([[maybe_unused]] auto iteration : state) {
        Gpu::Current().Clear(kBlack);
        window.ShowFrame();
    }
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawnFrame(benchmark::State& state, const char* camera) {
    test::HeadlessEngine engine;
    desktop::Window window(Screen::Size());
    for (const auto& [path, json] : {std::pair{"camera.json", camera}, {"salon.json", kSalon}}) {
        engine.WriteAsset(path, json);
        Scene::Copy(Assets::Load<Template>(path)->Root());
    }
    Scene::FindObject("Client")->Require<Animator>().SetTrigger("Sit");
    engine.Pass(4.0);

    // The first frame also compiles shaders and decodes textures.
    engine.App().DrawFrame();
    window.ShowFrame();
    const DrawCounts counts = Gpu::Current().TakeCounts();
    for ([[maybe_unused]] auto iteration : state) {
        engine.App().DrawFrame();
        window.ShowFrame();
    }
    state.counters["calls"] = counts.drawCalls;
    state.counters["triangles"] = counts.triangles;
}
BENCHMARK_CAPTURE(DrawnFrame, Room, kRoomCamera)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, CloseUp, kCloseUpCamera)->Unit(benchmark::kMillisecond)->UseRealTime();

void RayAtAChangingFace(benchmark::State& state) {
    const test::HeadlessEngine engine;
    const SceneObject& head = Scene::Copy(Assets::Load<Template>("templates/client/head.json")->Root());
    auto& skin = head.Find("Skin")->Require<MeshRenderer>();
    float smile = 0.25f;
    for ([[maybe_unused]] auto iteration : state) {
        smile = 1.0f - smile;
        skin.SetMorphWeight("Smile", smile);
        benchmark::DoNotOptimize(Physics::RayCast({.origin = {0.02f, -0.13f, -1.0f}}));
    }
    state.counters["triangles"] = static_cast<double>(skin.GetMesh()->Indices().size()) / 3;
}
BENCHMARK(RayAtAChangingFace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
