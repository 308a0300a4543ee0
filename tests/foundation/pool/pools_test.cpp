/*
 * Exercises two pooling systems: the legacy one, reached through ObjectPoolHelper and
 * LegacyPoolManager, and the newer Pool with its UnitGroups. The fixture builds a coin with a
 * child, each carrying a Diary that writes down the callbacks it receives. Tests take copies,
 * return them and compare the diaries, the parents and the identity of what is handed out next.
 */
#include "foundation/foundation_types.h"
#include "foundation/pool/legacy_pool_manager.h"
#include "foundation/pool/pool.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::LogLevel;
using engine::Scene;
using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Implements both callback interfaces, so the order of the words in entries shows who was told
// what, and when.
struct Diary : engine::Component, IPoolCallback, IPoolRestorable {
    void OnCreateFromPool() override { entries += "create "; }
    void OnReturnToPool() override { entries += "return "; }
    void OnPop() override { entries += "pop "; }
    void OnPush() override { entries += "push "; }
    void Restore() override { entries += "restore "; }

    std::string entries;
};

struct Pools : test::EngineTest {
    Pools() : EngineTest(test::DevelopmentBuild) {
        RegisterFoundationTypes();
        coin.Add<Diary>();
        coin.AddChild("Shine").Add<Diary>();
    }

    SceneObject coin{"Coin"};
    Pool& pool = PoolManager::Instance().Pool();
};

TEST_F(Pools, ALegacyCopyIsToldOfItsJourneyAndReturnedOnce) {
    SceneObject& copy = ObjectPoolHelper::Clone(coin, true, [](SceneObject& o) { o.Get<Diary>()->entries += "pre "; });
    Step();
    ObjectPoolHelper::ReturnToPool(copy);
    // The second return is ignored: the diaries below hold "return" once. The child hears of
    // creation and return but, unlike the root, not of pop and push.
    ObjectPoolHelper::ReturnToPool(copy);

    EXPECT_EQ(copy.Get<Diary>()->entries, "pre create pop return push ");
    EXPECT_EQ(copy.Child(0).Get<Diary>()->entries, "create return ");
    EXPECT_EQ(copy.Parent()->Name(), "CoinPool");
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_EQ(&ObjectPoolHelper::Clone(coin, true), &copy);

    // Cloned without the pooling flag, the object belongs to no pool, so returning it destroys it.
    const engine::Ref plain = ObjectPoolHelper::Clone(coin);
    ObjectPoolHelper::ReturnToPool(*plain);
    Step();
    EXPECT_FALSE(plain);
}

TEST_F(Pools, PlacedLegacyPoolsAreCheckedFilledAndRunDry) {
    // A and B share the template Gem, which is reported as a duplicate, and C has no template at
    // all.
    SceneObject& manager = Spawn(R"({"components": {"LegacyPoolManager": {}}, "children": [
        {"name": "Gem"},
        {"name": "A", "components": {"LegacyObjectPool": {"template": "../Gem", "preInstantiateCount": 2}}},
        {"name": "B", "components": {"LegacyObjectPool": {"template": "../Gem"}}},
        {"name": "C", "components": {"LegacyObjectPool": {}}}]})");
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(StartsWith("Duplicate : Gem"), StartsWith("Missing template in pool : C")));
    Step();
    // Kills one of A's two prepared copies. The first Pop must pass over the dead one, and the
    // second finds nothing left and returns null instead of making another.
    manager.Find("A/Gem")->Destroy();
    Step();

    LegacyObjectPool& gems = *LegacyPoolManager::Instance().FindPool(manager.Child(0));
    EXPECT_NE(gems.Pop(), nullptr);
    EXPECT_EQ(gems.Pop(), nullptr);
}

TEST_F(Pools, ARestoredObjectIsTakenAgain) {
    SceneObject& copy = pool.TakeSceneObject(coin);
    // Restoring twice succeeds both times, yet the callback runs once. The coin itself did not
    // come from the pool and is refused.
    EXPECT_TRUE(pool.Restore(&copy) && pool.Restore(&copy));
    EXPECT_FALSE(pool.Restore(&coin));
    EXPECT_FALSE(copy.IsActiveInHierarchy());
    EXPECT_EQ(copy.Get<Diary>()->entries, "restore ");

    EXPECT_EQ(&pool.TakeSceneObject(coin), &copy);
    EXPECT_EQ(copy.Parent()->Name(), "Work");
    EXPECT_EQ(pool.CreatedCount, 1);
}

TEST_F(Pools, WhatDiedWithItsSceneIsMadeAnew) {
    // The copy waits in the pool when the scene load destroys it. The pool has to notice that and
    // create a second one.
    pool.Restore(&pool.TakeSceneObject(coin));
    WriteAsset("scenes/empty.json", "{}");
    Scene::Load("scenes/empty.json");
    Step();
    EXPECT_TRUE(pool.TakeSceneObject(coin).IsActiveInHierarchy());
    EXPECT_EQ(pool.CreatedCount, 2);
}

TEST_F(Pools, GroupsHoldComponentsAndPlainValuesToo) {
    UnitGroup diaries(pool);
    EXPECT_EQ(diaries.TakeUnit<Diary>(), nullptr);
    diaries.SetTemplate(*coin.Get<Diary>());
    // The first template stays in force; had this one replaced it, the unit below would be named
    // Shine.
    diaries.SetTemplate(coin.Child(0));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("You can't reset the template!"));
    EXPECT_EQ(diaries.TakeUnit<Diary>()->Owner().Name(), "Coin");

    UnitGroup texts(pool);
    // Plain values need no template, and a restored one comes back at the same address.
    const std::string* text = texts.TakeUnit<std::string>();
    EXPECT_TRUE(pool.Restore(text));
    EXPECT_EQ(texts.TakeUnit<std::string>(), text);
}

}  // namespace
}  // namespace foundation
