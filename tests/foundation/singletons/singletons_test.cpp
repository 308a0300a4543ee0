/*
 * Tests the singleton bases: three for scene components and two for settings. For components, the
 * tests follow who is registered when an instance is made on demand, placed in a scene, doubled or
 * destroyed. The outcome depends on that history, so the order of creation, scene load and
 * Instance() matters in each test. For settings, the asset of the type's name is used if there is
 * one, and defaults otherwise.
 */
#include "foundation/singletons/bf_settings_asset_singleton.h"
#include "foundation/singletons/bf_singleton.h"
#include "foundation/singletons/singleton.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::LogLevel;
using engine::Scene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The bases take the derived type as their argument, so Instance() can return that type directly.
struct Radio : SingletonBehaviour<Radio> {};
struct Kettle : BFSingleton<Kettle> {};
struct Till : Singleton<Till> {};
struct StudioSettings : BFSettingsAssetSingleton<StudioSettings> {};

struct ModuleSettings : SettingsAssetSingleton<ModuleSettings> {
    static void Describe(engine::TypeBuilder<ModuleSettings>& type) { type.Field("volume", &ModuleSettings::volume); }
    int volume = 3;
};

struct Singletons : test::EngineTest {
    Singletons() : EngineTest(test::DevelopmentBuild) {}

    // Replacing the scene destroys what was placed in it, while singletons made on demand survive.
    // The step lets the change take effect.
    void LoadEmptyScene() {
        WriteAsset("scenes/empty.json", "{}");
        Scene::Load("scenes/empty.json");
        Step();
    }
};

using SingletonsInRelease = test::EngineTest;

TEST_F(Singletons, BehaviourIsMadeOnDemandAndStaysAheadOfLaterOnes) {
    // Asking this way creates nothing, so the Instance() call below is the one that makes the
    // object.
    EXPECT_EQ(Radio::InstanceIfExist(), nullptr);
    const engine::Ref made = Radio::Instance();
    EXPECT_EQ(made->Owner().Parent()->Name(), "AutoSingletons");

    Scene::Create("Second").Add<Radio>();
    LoadEmptyScene();

    EXPECT_EQ(Radio::Instance(), &*made);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Create singleton : Radio", "More than one awake of SingletonBehaviour Radio"));
}

TEST_F(Singletons, NoneIsMadeAgainAfterTheScenesOwnHasDied) {
    engine::SceneObject& salon = Scene::Create("Salon");
    const auto placed = std::tuple(&salon.Add<Radio>(), &salon.Add<Kettle>(), &salon.Add<Till>());
    EXPECT_EQ(std::tuple(Radio::Instance(), Kettle::Instance(), Till::Instance()), placed);

    LoadEmptyScene();

    // Once an instance placed in a scene has died, Instance() returns null and makes no
    // replacement. Of the three, only Till warns about it.
    EXPECT_FALSE(Radio::Instance() || Kettle::Instance() || Till::Instance());
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Instance 'Till' already destroyed")));
    // A newly added component ends that state and becomes the instance.
    const Radio& brought = Scene::Create("Next").Add<Radio>();
    EXPECT_EQ(Radio::Instance(), &brought);
}

TEST_F(Singletons, WhileAnotherLivesTheRegisteredOnesDeathMakesANewOne) {
    engine::Ref first = &Scene::Create("First").Add<Radio>();
    const engine::Ref second = &Scene::Create("Second").Add<Radio>();
    first->Owner().Destroy();
    Step();

    // The second Radio is alive but was never registered. Instance() neither adopts it nor returns
    // null, but makes a third.
    const engine::Ref made = Radio::Instance();
    EXPECT_TRUE(made && second && made != second);
    EXPECT_EQ(made->Owner().Parent()->Name(), "AutoSingletons");
    EXPECT_EQ(Radio::Instance(), &*made);
    // The first warning comes from the second Radio, the next from the new one waking beside it.
    // Creation is logged after that.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("More than one awake of SingletonBehaviour Radio",
                            "More than one awake of SingletonBehaviour Radio", "Create singleton : Radio"));
}

TEST_F(Singletons, CreatedOnesSurviveSceneLoads) {
    const engine::Ref kettle = Kettle::Instance();
    const engine::Ref till = Till::Instance();
    LoadEmptyScene();
    // The two bases name their objects differently: one uses the qualified type name, the other
    // the short one.
    EXPECT_EQ(kettle->Owner().Name(), "(bf_singleton) foundation.Kettle");
    EXPECT_EQ(till->Owner().Name(), "(singleton) Till");
}

TEST_F(Singletons, TwoInTheSceneAreAnErrorAndTheFirstIsKept) {
    const Till& first = Scene::Create("First").Add<Till>();
    Scene::Create("Second").Add<Till>();
    // The second Till is reported as an error but does not take the first one's place.
    EXPECT_EQ(Till::Instance(), &first);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(Singletons, SettingsComeFromTheAssetOfTheirName) {
    WriteAsset("settings/ModuleSettings.json", R"({"volume": 9})");
    EXPECT_EQ(ModuleSettings::Instance().volume, 9);
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(SingletonsInRelease, MissingSettingsGiveDefaultsAndOnlyTheStudiosWarnOnce) {
    EXPECT_FALSE(ModuleSettings::DoesInstanceExist());
    EXPECT_EQ(ModuleSettings::Instance().volume, 3);
    // Asking for the instance has created one from the defaults, so it now exists even without an
    // asset.
    EXPECT_TRUE(ModuleSettings::DoesInstanceExist());
    // Two calls give the same object and a single warning. ModuleSettings, also without an asset,
    // has logged nothing.
    EXPECT_EQ(&StudioSettings::Instance(), &StudioSettings::Instance());
    EXPECT_THAT(LogLines(), ElementsAre("No instance of StudioSettings found, using default values"));
}

}  // namespace
}  // namespace foundation
