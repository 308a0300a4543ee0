/*
 * Exercises scene props and camera moves by spawning small JSON scenes, raising the game's static
 * events and moving the test's clock on, then reading back transforms, projection, fog and log
 * lines. The pool, clock and tap cases share a fixture that registers the game types before
 * anything is spawned. The camera cases build on it and add a fog object, because one of them
 * checks that fog density is changed and put back. Waits are chosen to fall just before or just
 * after a moment of interest, so changing a duration in the JSON means changing the waits with it.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "game/game_types.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/props/object_pool.h"
#include "game/gameplay/tools/brush_mover.h"
#include "game/screens/ui/ui_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Props : public test::EngineTest {
protected:
    Props() { RegisterGameTypes(); }
};

TEST_F(Props, ThePoolHandsOutItsFirstFreeCopyAndGrowsAtTheTopOfTheScene) {
    engine::SceneObject& coin = engine::Scene::Create("Coin");
    engine::SceneObject& purse = engine::Scene::Create("Purse");
    ObjectPool& pool = *ObjectPool::Instance();
    pool.SetupPoolObject(coin, 2, &purse);

    // The pool was set up with two copies under the purse. This call and the next use them up, so
    // the third has to make a new one, which has no parent.
    const ObjectPool::ObjectRef first = pool.GetObject(coin);
    EXPECT_EQ(pool.GetObject(coin)->Parent(), &purse);
    EXPECT_EQ(pool.GetObject(coin)->Parent(), nullptr);

    // The pool is given the template here, not a copy. Afterwards the expected object is the very
    // one handed out first, not the one made last.
    pool.DisableObject(coin);
    EXPECT_EQ(pool.GetObject(coin), first);
    EXPECT_FALSE(pool.GetObject(nullptr));
}

TEST_F(Props, TheClockShowsLocalTime) {
    // POSIX writes the offset with its sign reversed, so "-13" means 13 hours ahead of UTC. tzset
    // makes the C library take up the new value.
    setenv("TZ", "EAST-13", 1);
    tzset();
    Clock().Advance(30 * 60);
    const engine::SceneObject& clock = Spawn(R"({"children": [{"name": "H"}, {"name": "M"}],
        "components": {"WatchesController": {"_hours": "H", "_minutes": "M"}}})");
    Step();

    // It is 10:30 UTC, and so half past eleven at night here. Positive angles run against the clock.
    EXPECT_NEAR(clock.Find("H")->GetTransform().EulerAngles().z, 15, 0.1);
    // Half past is 180 degrees either way round. The hour hand at 11.5 hours has turned 345
    // degrees clockwise, which reads as 15 above.
    EXPECT_NEAR(clock.Find("M")->GetTransform().EulerAngles().z, 180, 0.1);
}

TEST_F(Props, OnlyThreeQuickTapsInTheAreaAreATripleTap) {
    Spawn(R"({"components": {"TouchMultitapDetector": {"_areaMax": [0.5, 0.5]}}})");
    // The first case is too slow, the second outside the area, and only the third is right on both
    // counts. It comes last, so its log line cannot slip into the count of another case.
    for (const auto& [gap, x, triples] : {std::tuple{0.35, 10, 0}, {0.25, 500, 0}, {0.25, 10, 1}}) {
        for (int tap = 0; tap < 3; ++tap) {
            engine::Input::Current().QueueDown({x, 10});
            engine::Input::Current().QueueUp({x, 10});
            Pass(gap);
        }
        // A pause longer than the gap that is already too slow keeps these taps from joining those
        // of the next case.
        Pass(1);
        EXPECT_EQ(std::ranges::count(LogLines(), "Tripple tap"), triples) << gap << " " << x;
    }
}

class CameraMoves : public Props {
protected:
    CameraMoves() { Spawn(R"({"components": {"Fog": {"density": 0.01}}})"); }

    // `settings` is pasted between the braces of the component, so it must be bare JSON members
    // without braces of their own.
    engine::Camera& SpawnCamera(const std::string& settings) {
        return Spawn(R"({"components": {"Camera": {"orthographicSize": 0.5}, "CameraProjectionChange": {)" + settings +
                     "}}}")
            .Require<engine::Camera>();
    }
};

TEST_F(CameraMoves, TheBlendRunsToItsCutThenSnapsAndARequestMeanwhileIsDropped) {
    const engine::Matrix4 flatMatrix =
        Spawn(R"({"components": {"Camera": {"orthographicSize": 0.5, "orthographic": true}}})")
            .Require<engine::Camera>()
            .ProjectionMatrix();
    // The blend should last the change time multiplied by the cut: 2 * 1 = 2 seconds, then 2 * 0.5
    // = 1 second.
    for (const auto [cutTime, seconds] : {std::pair{"1", 2.0}, {"0.5", 1.0}}) {
        engine::Camera& camera = SpawnCamera(std::string(R"("ProjectionChangeTime": 2, "_cutTime": )") + cutTime);
        const engine::Matrix4 roomMatrix = camera.ProjectionMatrix();
        MainGameManager::OnChangeCamera.Raise();
        const double start = Clock().Seconds();
        std::optional<engine::Matrix4> earlyBlend;
        bool isAskedAgain = false;
        // The time limit ends the loop even if the camera never turns orthographic; the duration
        // check below then fails.
        while (!camera.IsOrthographic() && Clock().Seconds() - start < 2 * seconds) {
            Step();
            const double elapsed = Clock().Seconds() - start;
            if (elapsed > seconds / 8 && !earlyBlend) {
                earlyBlend = camera.ProjectionMatrix();
            }
            // The exchange returns the old flag, so the second request is raised once only,
            // halfway through the blend.
            if (elapsed > seconds / 2 && !std::exchange(isAskedAgain, true)) {
                MainGameManager::OnChangeCamera.Raise();
            }
        }
        EXPECT_NEAR(Clock().Seconds() - start, seconds, 2 * kFrameSeconds) << cutTime;
        ASSERT_TRUE(earlyBlend);
        EXPECT_NE(*earlyBlend, roomMatrix) << cutTime;
        EXPECT_NE(*earlyBlend, flatMatrix) << cutTime;
        EXPECT_EQ(camera.ProjectionMatrix(), flatMatrix) << cutTime;

        // A request that had been kept for later would have time here to turn the camera back.
        Pass(2 * seconds);
        EXPECT_TRUE(camera.IsOrthographic()) << cutTime;
        // The event is static, so this camera has to go before the next case raises it again.
        camera.Owner().Destroy();
        Step();
    }
}

TEST_F(CameraMoves, AHeldToolZoomsTheCloseUpEasingOut) {
    const engine::Camera& camera = SpawnCamera(R"("_defaultOrthoSize": 0.5, "_tapOrthoSize": 0.4, "_zoomTime": 0.2)");
    for (const auto [event, from, to] :
         {std::tuple{&BrushMover::OnTapEvent, 0.5f, 0.4f}, {&BrushMover::OnTapReleaseEvent, 0.4f, 0.5f}}) {
        event->Raise();
        Pass(0.1);
        // Past the halfway mark at half the time, as a sine's first quarter is.
        EXPECT_NEAR((camera.OrthographicSize() - from) / (to - from), std::sin(std::numbers::pi / 4), 0.06);
        // The total is now 0.25 seconds, past the zoom time of 0.2, so the size must have reached
        // its target. The release case starts from there.
        Pass(0.15);
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), to);
    }
}

TEST_F(CameraMoves, LeavingTheUpgradeViewCallsBackAtThreeQuartersOfTheFlight) {
    const engine::Camera& camera = SpawnCamera(R"("_rotationTime": 1, "_mainCameraPosition": [0, 1, -3],
        "_upgradeCameraPosition": [0, 3, -5], "_upgradeFogDensity": 0.05)");
    UIManager::OnUpgradeRoomActivate.Raise();
    Pass(1.1);
    EXPECT_FLOAT_EQ(engine::Fog::OfScene()->Density(), 0.05f);

    bool isCalledBack = false;
    UIManager::OnUpgradeRoomDeactivate.Raise([&] { isCalledBack = true; });
    // The flight takes 1 second, so the callback is due at 0.75: not yet at 0.72, but done at
    // 0.77. The last wait goes past the landing.
    Pass(0.72);
    EXPECT_FALSE(isCalledBack);
    Pass(0.05);
    EXPECT_TRUE(isCalledBack);
    Pass(0.3);
    EXPECT_EQ(camera.GetTransform().Position(), engine::Vector3(0, 1, -3));
    EXPECT_FLOAT_EQ(engine::Fog::OfScene()->Density(), 0.01f);
}

}  // namespace
}  // namespace game
