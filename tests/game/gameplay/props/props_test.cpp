#include "engine/input/input.h"
#include "game/game_types.h"
#include "game/gameplay/props/object_pool.h"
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

    const ObjectPool::ObjectRef first = pool.GetObject(coin);
    EXPECT_EQ(pool.GetObject(coin)->Parent(), &purse);
    EXPECT_EQ(pool.GetObject(coin)->Parent(), nullptr);

    pool.DisableObject(coin);
    EXPECT_EQ(pool.GetObject(coin), first);
    EXPECT_FALSE(pool.GetObject(nullptr));
}

TEST_F(Props, TheClockShowsLocalTime) {
    setenv("TZ", "EAST-13", 1);
    tzset();
    Clock().Advance(30 * 60);
    const engine::SceneObject& clock = Spawn(R"({"children": [{"name": "H"}, {"name": "M"}],
        "components": {"WatchesController": {"_hours": "H", "_minutes": "M"}}})");
    Step();

    // It is 10:30 UTC, and so half past eleven at night here. Positive angles run against the clock.
    EXPECT_NEAR(clock.Find("H")->GetTransform().EulerAngles().z, 15, 0.1);
    EXPECT_NEAR(clock.Find("M")->GetTransform().EulerAngles().z, 180, 0.1);
}

TEST_F(Props, OnlyThreeQuickTapsInTheAreaAreATripleTap) {
    Spawn(R"({"components": {"TouchMultitapDetector": {"_areaMax": [0.5, 0.5]}}})");
    for (const auto& [gap, x, triples] : {std::tuple{0.35, 10, 0}, {0.25, 500, 0}, {0.25, 10, 1}}) {
        for (int tap = 0; tap < 3; ++tap) {
            engine::Input::Current().QueueDown({x, 10});
            engine::Input::Current().QueueUp({x, 10});
            Pass(gap);
        }
        Pass(1);
        EXPECT_EQ(std::ranges::count(LogLines(), "Tripple tap"), triples) << gap << " " << x;
    }
}

}  // namespace
}  // namespace game
