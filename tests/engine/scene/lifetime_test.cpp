/*
 * Pins down when scene objects and their components are created, run and destroyed, and how
 * handles, events, parents and lookups behave around that. Probe writes the hooks it overrides to
 * a shared list, as the owner's name and a word, so a test drives frames with Step and compares
 * the list in order. A destroyed object goes only at the end of the frame, so its handles are
 * still good until the next Step has run.
 */
#include "engine/core/event.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by all probes, so entries of different objects stand in the order they happened. It
// outlives a fixture, hence the clearing in StartedProbe and TakeCalls.
std::vector<std::string> calls;

class Probe final : public Component {
public:
    void Hear() { Note("heard"); }

    Action onFrame;
    Action onDestroyed;

private:
    void Note(const std::string& hook) const { calls.push_back(Owner().Name() + " " + hook); }

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStart() override { Note("start"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnFrame() override {
        // Noted before the action runs, so the entry stands even when onFrame throws.
        Note("frame");
        if (onFrame) {
            onFrame();
        }
    }
    void OnDestroyed() override {
        Note("destroyed");
        if (onDestroyed) {
            onDestroyed();
        }
    }
};

class Shape : public Component {};
class Circle final : public Shape {};
class Label final : public Component {};
// An interface beside the component's own classes, so that it lies elsewhere in the object.
class Spinning {
public:
    virtual ~Spinning() = default;
    int turns = 0;
};
class Wheel final : public Shape, public Spinning {};

class Lifetime : public test::EngineTest {
protected:
    // Registers the class so that scene JSON can name it as a component.
    Lifetime() { TypeRegistry::Add<Probe>(); }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    Probe& StartedProbe(std::string name) {
        Probe& probe = Scene::Create(std::move(name)).Add<Probe>();
        // The step gets the probe past its start and first frame, and clearing then leaves the
        // test with later calls alone. Probes started earlier run a frame here too.
        Step();
        calls.clear();
        return probe;
    }
};

TEST_F(Lifetime, HooksRunInFileOrderAndOnlyOnceActive) {
    SceneObject& root = Spawn(R"({"name": "A", "components": {"Probe": {}}, "children": [
        {"name": "B", "components": {"Probe": {}}},
        {"name": "C", "active": false, "components": {"Probe": {"enabled": false}}}]})");
    EXPECT_THAT(TakeCalls(), ElementsAre("A created", "B created", "A activated", "B activated"));

    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A start", "B start", "A frame", "B frame"));

    // C's object becomes active, so its component is created, but being disabled it is not
    // activated. Start is not repeated when A goes off and on.
    root.Find("C")->SetActive(true);
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("C created", "A deactivated", "B deactivated", "A activated", "B activated",
                                         "A frame", "B frame"));
}

TEST_F(Lifetime, AHandleDiesAtTheEndOfTheFrameAndThenThrows) {
    const Ref<SceneObject> parent = Scene::Create("Parent");
    const Ref<Probe> probe = parent->AddChild("Child").Add<Probe>();
    const Ref<Transform> transform = probe->GetTransform();

    parent->Destroy();
    EXPECT_TRUE(probe);
    Step();

    // False only if all three handles are dead, the child's probe and transform along with the
    // parent.
    EXPECT_FALSE(parent || probe || transform);
    EXPECT_THROW(probe->Hear(), DeadHandleError);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Lifetime, HooksMayDestroyAndDeactivateThemselvesAndOthers) {
    Probe& first = StartedProbe("A");
    Probe& second = StartedProbe("B");
    Probe& third = StartedProbe("C");
    first.onFrame = [&] {
        first.Owner().Destroy();
        first.Owner().Destroy();
        second.Owner().SetActive(false);
    };
    first.onDestroyed = [&] { third.Destroy(); };

    Step(2);

    // B is switched off before its turn and gets no frame, while C still does. A goes at the end
    // of that frame, once despite two calls to Destroy, and its hook takes C along before the
    // second frame, or C would note another.
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "B deactivated", "C frame", "A deactivated", "A destroyed",
                                         "C deactivated", "C destroyed"));
}

TEST_F(Lifetime, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    StartedProbe("A").onFrame = [] { throw Error("broken"); };
    Scene::Create("B").Add<Probe>();

    Step();

    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("broken (in A:Probe)"));
    EXPECT_EQ(calls.back(), "B frame");
}

TEST_F(Lifetime, ASceneLoadKeepsOnlyWhatAskedToBeKept) {
    WriteAsset("scenes/next.json", R"({"children": [{"name": "New", "components": {"Probe": {}}}]})");
    const Ref<Probe> kept = StartedProbe("Kept");
    const Ref<Probe> dropped = StartedProbe("Dropped");
    kept->Owner().KeepAcrossScenes();

    Scene::Load("scenes/next.json");
    Step();

    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scene::Name(), "next");
    // The outer object of the file does not appear as a parent; its children stand at the top.
    EXPECT_EQ(Scene::FindObject("New")->Parent(), nullptr);
}

TEST_F(Lifetime, AnEventRaisedWhileItChangesGoesToThoseSubscribedAtItsStart) {
    Probe& leaving = StartedProbe("Leaving");
    Probe& joining = StartedProbe("Joining");
    Event<> event;
    const Delegate<void()> swap = [&] {
        event.Unsubscribe(swap);
        event.Unsubscribe(&leaving, &Probe::Hear);
        event.Subscribe(&joining, &Probe::Hear);
    };
    event.Subscribe(swap);
    event.Subscribe(&leaving, &Probe::Hear);

    event.Raise();
    event.Raise();
    // The first raise reaches Leaving, though swap has just unsubscribed it, and not yet Joining.
    // The second reaches Joining alone, as swap is gone too.
    EXPECT_THAT(TakeCalls(), ElementsAre("Leaving heard", "Joining heard"));

    joining.Destroy();
    Step();
    calls.clear();
    // Joining was destroyed without unsubscribing, and must neither be called nor count as a
    // subscriber.
    event.Raise();
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [1, 2, 1]})");

    child.SetParent(&parent);

    // The child lies at (0, 0, -2) from the parent. A turn of 90 degrees about y takes local x to
    // negative z, and scale 2 halves the length, which gives (1, 0, 0).
    EXPECT_TRUE(Approximately(child.GetTransform().LocalPosition(), Vector3(1, 0, 0)));
    EXPECT_TRUE(Approximately(child.GetTransform().Scale(), Vector3(1)));
    parent.GetTransform().SetLocalRotation(kNoRotation);
    // With the turn gone, 2 times (1, 0, 0) is added to (1, 2, 3).
    EXPECT_TRUE(Approximately(child.GetTransform().Position(), Vector3(3, 2, 3)));
    EXPECT_THAT([&] { parent.SetParent(&child); }, ::testing::ThrowsMessage<Error>(HasSubstr("inside itself")));
}

TEST_F(Lifetime, BetweenParentsThatStandAlikeAChildKeepsItsLocalPoseToTheLastBit) {
    constexpr const char* kStance = R"({"position": [0.3, 1.7, -2.9], "rotation": [11, 37, 5], "scale": 3.1})";
    SceneObject& first = Spawn(kStance);
    SceneObject& second = Spawn(kStance);
    SceneObject& child = first.AddChild("Child");
    Transform& pose = child.GetTransform();
    pose.SetLocalPosition({0.7f, -0.2f, 1.3f});
    pose.SetLocalEulerAngles({23, 71, 13});
    pose.SetLocalScale({0.9f, 1.1f, 0.3f});
    const Vector3 position = pose.LocalPosition();
    const Quaternion rotation = pose.LocalRotation();
    const Vector3 scale = pose.LocalScale();

    // Back and forth, as an object pooled again and again goes, without drifting.
    for (int trip = 0; trip < 10; ++trip) {
        child.SetParent(&second);
        child.SetParent(&first);
    }

    // Compared exactly and not with Approximately: a pose worked out through world space and back
    // would pick up rounding errors over twenty changes of parent.
    EXPECT_EQ(pose.LocalPosition(), position);
    EXPECT_EQ(pose.LocalRotation(), rotation);
    EXPECT_EQ(pose.LocalScale(), scale);
}

TEST_F(Lifetime, AComponentIsFoundAsEachOfItsClassesAndAsNoOther) {
    SceneObject& round = Spawn("{}");
    Circle& circle = round.Add<Circle>();
    SceneObject& plain = Spawn("{}");
    Shape& shape = plain.Add<Shape>();
    Label& label = plain.Add<Label>();
    SceneObject& turning = Spawn("{}");
    Wheel& wheel = turning.Add<Wheel>();
    // Twice, as the second time answers from what the first found.
    for (int time = 0; time < 2; ++time) {
        // Spinning is the second base of Wheel, so its address differs from the wheel's own; the
        // cast gives the one that Get must return.
        EXPECT_EQ(turning.Get<Spinning>(), static_cast<Spinning*>(&wheel));
        EXPECT_EQ(turning.Get<Shape>(), &wheel);
        EXPECT_EQ(round.Get<Spinning>(), nullptr);
        EXPECT_EQ(round.Get<Shape>(), &circle);
        EXPECT_EQ(round.Get<Circle>(), &circle);
        EXPECT_EQ(round.Get<Label>(), nullptr);
        EXPECT_EQ(plain.Get<Shape>(), &shape);
        EXPECT_EQ(plain.Get<Circle>(), nullptr);
        EXPECT_EQ(plain.Get<Label>(), &label);
        EXPECT_THAT(round.GetAllBelow<Component>(), ElementsAre(&circle));
    }
}

}  // namespace
}  // namespace engine
