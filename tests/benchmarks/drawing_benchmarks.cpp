#include <array>

#include <benchmark/benchmark.h>

#include "desktop/host/window.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/game_types.h"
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
// The same, with the close-up's backdrop faded in behind her, as it is while a stage is played.
constexpr const char* kSalonWithBackdrop = R"({"children": [
    {"name": "Room", "template": "templates/room/room.json",
     "edit": {"Backdrop/Tint": {"components": {"SpriteRenderer": {"color": "#FBC2CBFF"}}},
              "Backdrop/Glow": {"components": {"SpriteRenderer": {"color": "#FFFFFFFF"}}}}},
    {"name": "Client", "template": "templates/client/client.json", "position": 0,
     "components": {"ClipPlayer": {"clip": null, "playOnActivation": false}},
     "edit": {"Outfits/Sundress": {"active": true}, "Hair/Waves": {"active": true},
              "#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}}]})";
// The client as she comes in, walking from the left of the room to her chair, and sitting down once she is there.
constexpr const char* kWalk = R"({"children": [
    {"name": "Room", "template": "templates/room/room.json"},
    {"name": "Client", "template": "templates/client/client.json",
     "components": {"NPCAnimations": {"animator": ".", "animation": ".", "comeAnim": "clips/client_come.json",
                                      "gooutAnim": "clips/client_go_out.json"}},
     "edit": {"Outfits/Sundress": {"active": true}, "Hair/Waves": {"active": true},
              "#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}}]})";
// The head where it is when the client sits in the close-up.
constexpr const char* kHead = R"({"children": [
    {"name": "Face", "template": "templates/client/head.json", "position": [0, 1.45, 0],
     "edit": {"#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}}]})";

// The room's groups that the player upgrades, each with one child a level.
constexpr std::array kUpgradedGroups{"Tables/Root", "RelaxPlace/Root",     "Cupboard/Root",
                                     "Light/Root",  "FloorAndWalls/Walls", "FloorAndWalls/Floors"};

enum class RoomLevel { Lowest, Highest };

/// Shows each group of the room at its last level, as when everything has been bought.
void UpgradeFully(const SceneObject& room) {
    for (const char* group : kUpgradedGroups) {
        const SceneObject& levels = *room.Find(group);
        for (int level = 0; level < levels.ChildCount(); ++level) {
            levels.Child(level).SetActive(level == levels.ChildCount() - 1);
        }
    }
}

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

/// Copies the camera and the scene into the empty scene.
void CopyIn(test::HeadlessEngine& engine, const char* camera, const char* scene) {
    for (const auto& [path, json] : {std::pair{"camera.json", camera}, {"scene.json", scene}}) {
        engine.WriteAsset(path, json);
        Scene::Copy(Assets::Load<Template>(path)->Root());
    }
}

void Draw(test::HeadlessEngine& engine, desktop::Window& window) {
    engine.App().DrawFrame();
    window.ShowFrame();
}

/// Draws the first frame, which also compiles shaders and decodes textures, and names what it drew.
void DrawFirst(test::HeadlessEngine& engine, desktop::Window& window, benchmark::State& state) {
    Draw(engine, window);
    const DrawCounts counts = Gpu::Current().TakeCounts();
    state.counters["calls"] = counts.drawCalls;
    state.counters["triangles"] = counts.triangles;
}

/// The client seated, breathing and blinking, while nothing else moves.
void DrawnFrame(benchmark::State& state, const char* camera, const char* scene, RoomLevel level) {
    test::HeadlessEngine engine;
    desktop::Window window(Screen::Size());
    CopyIn(engine, camera, scene);
    if (SceneObject* room = Scene::FindObject("Room"); room != nullptr && level == RoomLevel::Highest) {
        UpgradeFully(*room);
    }
    if (SceneObject* client = Scene::FindObject("Client")) {
        auto& body = client->Require<Animator>();
        body.SetTrigger("Sit");
        // Once seated she breathes in the first of her idles, as she does while the player works on her.
        body.SetInteger("Idle", 1);
    }
    engine.Pass(4.0);

    DrawFirst(engine, window, state);
    for ([[maybe_unused]] auto iteration : state) {
        // A frame of the game before each picture, so that she breathes as she does in play.
        engine.Step();
        Gpu::Current().TakeCounts();
        Draw(engine, window);
    }
    // What the last of them drew, which may be less than the first once what stands still is kept.
    const DrawCounts last = Gpu::Current().TakeCounts();
    state.counters["lastCalls"] = last.drawCalls;
    state.counters["lastTriangles"] = last.triangles;
}
BENCHMARK_CAPTURE(DrawnFrame, Room, kRoomCamera, kSalon, RoomLevel::Lowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, RoomUpgraded, kRoomCamera, kSalon, RoomLevel::Highest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, CloseUp, kCloseUpCamera, kSalon, RoomLevel::Lowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, CloseUpUpgraded, kCloseUpCamera, kSalon, RoomLevel::Highest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, CloseUpWithBackdrop, kCloseUpCamera, kSalonWithBackdrop, RoomLevel::Lowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, HeadAlone, kCloseUpCamera, kHead, RoomLevel::Lowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The client walking in, moved on and posed anew each frame. She comes into view 1.4 s into her walk, a metre from her
/// chair; at a metre a second she walks 0.9 m of that, stopping short of where she would sit down, and then again.
void DrawnWalk(benchmark::State& state) {
    constexpr double kInView = 1.4;
    constexpr int kFramesToTheChair = 54;
    test::HeadlessEngine engine;
    desktop::Window window(Screen::Size());
    game::RegisterGameTypes();
    CopyIn(engine, kRoomCamera, kWalk);
    auto& walk = Scene::FindObject("Client")->Require<ClipPlayer>();
    engine.Pass(kInView);

    DrawFirst(engine, window, state);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (++frame == kFramesToTheChair) {
            state.PauseTiming();
            walk.Play();
            engine.Pass(kInView);
            frame = 0;
            state.ResumeTiming();
        }
        engine.Step();
        Draw(engine, window);
    }
}
BENCHMARK(DrawnWalk)->Name("DrawnFrame/Walk")->Unit(benchmark::kMillisecond)->UseRealTime();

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
