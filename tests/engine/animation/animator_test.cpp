/*
 * Checks how clips and state machines drive an object's transform and the fields of its
 * components, and how they call its methods. Objects are spawned from JSON with their clips inside
 * it, time is passed in frames, and the resulting values are compared. Bell is the component that
 * the clips act on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Bell final : Component {
    static void Describe(TypeBuilder<Bell>& type) {
        type.Field("volume", &Bell::volume);
        type.Method("Ring", &Bell::Ring);
    }

    void Ring() { ++rings; }

    float volume = 1;
    int rings = 0;
};

class Animating : public test::EngineTest {
protected:
    // The JSON names Bell as a component, so its type has to be registered before a test spawns
    // anything.
    Animating() { TypeRegistry::Add<Bell>(); }

    // Both layers drive Bell.volume, the first to 3 and the second to 0, while position.x belongs
    // to the first alone. Rest and Loud have no clip.
    SceneObject& SpawnMachine() {
        return Spawn(R"({"position": [1, 0, 0], "components": {"Bell": {}, "Animator": {"machine": {
          "parameters": {"Go": "Trigger", "Mute": "Boolean"},
          "layers": [
            {"states": {"Rest": {}, "Far": {"clip": {"length": 2, "tracks": [
                {"property": "position.x", "value": 5}, {"property": "Bell.volume", "value": 3}]}}},
             "transitions": [{"to": "Far", "when": {"Go": true}, "fade": 1},
                             {"from": "Far", "to": "Rest", "exitTime": 1}]},
            {"states": {"Loud": {}, "Muted": {"clip": {"loop": true, "length": 0.5,
                "tracks": [{"property": "Bell.volume", "value": 0}], "events": [{"time": 0.25, "call": "Ring"}]}}},
             "transitions": [{"to": "Muted", "when": {"Mute": true}}]}]}}}})");
    }
};

TEST_F(Animating, ATriggerCrossFadesOnceAndTheExitTimeLeadsBackToTheRestPose) {
    SceneObject& object = SpawnMachine();
    auto& animator = object.Require<Animator>();

    animator.SetTrigger("Go");
    Pass(0.5);
    EXPECT_TRUE(animator.IsInState("Far"));
    // Half of the one-second fade is over: 1 + (5 - 1) * 0.5 = 3.
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 3, 0.01);

    // A disabled animator holds its pose and its time, so these five seconds must not bring the
    // exit nearer.
    animator.SetEnabled(false);
    Pass(5);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 3, 0.01);

    animator.SetEnabled(true);
    Pass(2);
    // With 2.5 seconds run in all, the clip of 2 seconds is over. Were the trigger not used up by
    // its first transition, the machine would leave Rest again.
    EXPECT_TRUE(animator.IsInState("Rest"));
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 1);
}

TEST_F(Animating, AHigherLayerTakesOverOnlyWhatItsClipNamesAndLoopsItsEvents) {
    SceneObject& object = SpawnMachine();
    object.Require<Animator>().SetTrigger("Go");
    object.Require<Animator>().SetBool("Mute", true);
    Pass(1.5);

    EXPECT_EQ(object.GetTransform().LocalPosition().x, 5);
    EXPECT_EQ(object.Require<Bell>().volume, 0);
    // The clip of 0.5 seconds loops, so its event falls at 0.25, 0.75 and 1.25 seconds.
    EXPECT_EQ(object.Require<Bell>().rings, 3);

    object.SetActive(false);
    object.SetActive(true);
    Step();
    // After the restart neither Far nor Muted drives the volume, so it is back at the 1 it had
    // before any clip.
    EXPECT_EQ(object.Require<Bell>().volume, 1);
}

TEST_F(Animating, APlayedClipEndsOnItsLastKeyAndRaisesItsLastEvent) {
    SceneObject& object = Spawn(R"({"components": {"Bell": {}, "ClipPlayer": {"playOnActivation": true, "clip": {
        "tracks": [{"property": "rotation", "ease": "Linear", "keys": [[0, [0, 350, 0]], [1, [0, 30, 0]]]}],
        "events": [{"time": 1, "call": "Ring"}]}}}})");
    Pass(0.5);
    // The turn takes the short way through 0: halfway along the 40 degrees from 350 to 30 lies 10,
    // not 190.
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 10, 0.1);

    Pass(1);
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 30, 0.01);
    // The event sits on the clip's very end, which a frame may step past; it still has to be
    // raised, and once.
    EXPECT_EQ(object.Require<Bell>().rings, 1);
    EXPECT_FALSE(object.Require<ClipPlayer>().IsPlaying());
}

// The object has nothing to morph, so the load itself fails instead of giving a clip without
// effect.
TEST_F(Animating, AClipThatDrivesNothingIsRefusedAtLoad) {
    EXPECT_THROW(
        Spawn(R"({"components": {"ClipPlayer": {"clip": {"tracks": [{"property": "morph.X", "value": 1}]}}}})"),
        AssetError);
}

}  // namespace
}  // namespace engine
