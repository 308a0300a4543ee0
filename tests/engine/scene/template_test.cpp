/*
 * Turns JSON templates into scene objects and checks the result: where references lead after a
 * copy, what a broken file reports and how a settings override merges with its file. The component
 * types publish their fields by name, and the JSON in the tests uses those names, so both must
 * change together. The fixture registers the components before a test body runs, and the tests
 * then write asset files or spawn inline JSON.
 */
#include "engine/math/color.h"
#include "engine/scene/binding.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::StartsWith;
using ::testing::ThrowsMessage;

struct Link final : Component {
    static void Describe(TypeBuilder<Link>& type) {
        type.Field("others", &Link::others);
        type.Field("place", &Link::place);
        // The range is applied when JSON is read, so a level of 10 is refused there. SetLevel
        // assigns directly and checks nothing.
        type.Field("level", &Link::level).Range(0, 9);
        type.Field("color", &Link::color);
        type.Field("calls", &Link::calls);
        type.Method("SetLevel", &Link::SetLevel);
    }

    void SetLevel(int value) { level = value; }

    std::vector<Ref<Link>> others;
    Ref<Transform> place;
    int level = 0;
    Color color;
    std::vector<Binding> calls;
};

// A record that holds records of its own kind, each of which may point somewhere.
struct Branch {
    static void Describe(TypeBuilder<Branch>& type) {
        type.Field("branches", &Branch::branches);
        type.Field("tip", &Branch::tip);
    }

    // A vector may be declared with a type that is still incomplete, which is what lets a record
    // hold its own kind.
    std::vector<Branch> branches;
    Ref<Transform> tip;
};

struct Tree final : Component {
    static void Describe(TypeBuilder<Tree>& type) { type.Field("root", &Tree::root); }

    Branch root;
};

struct Tuning {
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("speed", &Tuning::speed);
        type.Field("names", &Tuning::names).Required();
    }

    float speed = 0;
    std::vector<std::string> names;
};

class Templates : public test::EngineTest {
protected:
    // Component names in JSON are looked up in the registry, and an unregistered one, such as Lamp
    // below, is an unknown component. Tuning is not added, as LoadSettings gets it as a type
    // argument.
    Templates() {
        TypeRegistry::Add<Link>();
        TypeRegistry::Add<Tree>();
    }
};

TEST_F(Templates, ACopyRefersToItsOwnPartsAndToWhatLayOutside) {
    // The slash stands for the root of the template's instance, so the Pin under B has B as its
    // place. Hub is not part of this file, so its name can be resolved only in the tree that uses
    // the template.
    WriteAsset("templates/part.json", R"json({"children": [{"name": "Pin", "components": {"Link":
        {"level": 1, "color": "#ff000080", "place": "/", "calls": ["#Hub:Link.SetLevel(7)"]}}}]})json");
    // One path climbs from Hub to its parent and down to A, the other starts from an object found
    // by name. The pattern P* matches Pin and changes its level to 2 under B, while A keeps 1.
    SceneObject& original = Spawn(R"({"children": [
        {"name": "Hub", "components": {"Link": {"others": ["../A/Pin", "#B/Pin"]}}},
        {"name": "A", "template": "templates/part.json"},
        {"name": "B", "template": "templates/part.json", "edit": {"P*": {"components": {"Link": {"level": 2}}}}}]})");
    SceneObject& outside = Scene::Create("Outside");
    // This target lies outside the copied tree, so the copy must keep pointing at the same object.
    original.Find("Hub")->Require<Link>().place = outside.GetTransform();

    const SceneObject& copy = Scene::Copy(original);

    const Link& hub = copy.Find("Hub")->Require<Link>();
    EXPECT_EQ(hub.place.Get(), &outside.GetTransform());
    EXPECT_EQ(hub.others.at(0)->level, 1);
    const Link& pin = *hub.others.at(1);
    EXPECT_EQ(pin.level, 2);
    // The last hex pair, 80, is 128 of 255, about 0.502.
    EXPECT_NEAR(pin.color.a, 0.5f, 0.01f);
    EXPECT_EQ(&pin.place->Owner(), copy.Find("B"));
    // The call was bound to a Hub by name. In the copy it must reach the copied Hub, which becomes
    // 7, while the original stays at 0.
    InvokeAll(pin.calls);
    EXPECT_EQ(hub.level, 7);
    EXPECT_EQ(original.Find("Hub")->Require<Link>().level, 0);
}

TEST_F(Templates, ACopyRefersToItsOwnPartsFromDeepWithinARecordThatHoldsItsOwnKind) {
    SceneObject& original = Spawn(R"({"children": [{"name": "Leaf"}]})");
    Tree& tree = original.Add<Tree>();
    tree.root.branches.resize(1);
    tree.root.branches[0].branches.resize(1);
    tree.root.branches[0].branches[0].tip = original.Find("Leaf")->GetTransform();
    // Twice, as the second copy goes by what the first found out about the types.
    for (int time = 0; time < 2; ++time) {
        const SceneObject& copy = Scene::Copy(original);
        EXPECT_EQ(copy.Require<Tree>().root.branches.at(0).branches.at(0).tip.Get(),
                  &copy.Find("Leaf")->GetTransform());
    }
}

TEST_F(Templates, ABrokenFileIsRefusedWithItsNameThePlaceAndTheProblem) {
    const auto link = [](const std::string& fields) { return R"({"components": {"Link": {)" + fields + "}}}"; };
    // The second text is the start of the message after the file name, so it pins down both the
    // place and the problem. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1 and slip
    // through the range from 0 to 9.
    const std::pair<std::string, std::string> cases[]{
        {"{", "parse error at line 1"},
        {R"({"components": {"Lamp": {}}})", "components.Lamp: unknown component"},
        {R"({"children": [{"name": "A", "position": [1, 2]}]})", "bad/A.position: expected 3 numbers"},
        {R"({"template": "bad.json"})", "template: the template contains itself"},
        {R"({"layer": "Sky"})", R"(layer: there is no layer "Sky")"},
        {R"({"edit": {"Nobody": {}}})", "edit.Nobody: there is no such object"},
        {link(R"("lvl": 1)"), "components.Link.lvl: Link has no such field"},
        {link(R"("level": 10)"), "components.Link.level: expected a number from 0 to 9"},
        {link(R"("level": 4294967297)"), "components.Link.level: the number is out of range"},
        {link(R"("others": [".", "Gone"])"), R"(components.Link.others[1]: "Gone" leads to nothing)"},
        {link(R"("calls": [".:Link.SetLevel"])"), "components.Link.calls[0]: Link has no method SetLevel()"},
    };
    for (const auto& [json, problem] : cases) {
        // The name stays the same for each case, as the template that contains itself and the path
        // bad/A depend on it. A failed load must therefore not be remembered for the next.
        WriteAsset("bad.json", json);
        EXPECT_THAT([] { Assets::Load<Template>("bad.json"); },
                    ThrowsMessage<AssetError>(StartsWith("bad.json: " + problem)));
    }
}

TEST_F(Templates, ASettingsOverrideReplacesOnlyTheMembersItNames) {
    WriteAsset("settings/Tuning.json", R"({"speed": 2, "names": ["a", "b"]})");
    // An empty list counts as missing for a required field, although the file itself has two
    // names: the override replaces the list and does not add to it.
    OverrideSettings("Tuning", R"({"names": []})");
    EXPECT_THROW(Assets::LoadSettings<Tuning>(), AssetError);

    OverrideSettings("Tuning", R"({"names": ["c"]})");
    EXPECT_EQ(Assets::LoadSettings<Tuning>()->speed, 2);
    EXPECT_THAT(Assets::LoadSettings<Tuning>()->names, ::testing::ElementsAre("c"));
}

}  // namespace
}  // namespace engine
