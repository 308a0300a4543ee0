#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "game/game_types.h"
#include "support/model_file.h"
#include "support/phone_test.h"

namespace game {
namespace {

using namespace ::testing;

struct BrokenModel {
    const char* name;
    const char* file;
    std::string (*spoil)(std::string bytes);
    const char* problem;
};

void PrintTo(const BrokenModel& model, std::ostream* out) {
    *out << model.file;
}

class BrokenInstall : public test::PhoneTest, public WithParamInterface<BrokenModel> {
protected:
    BrokenInstall() { RegisterGameTypes(); }

    /// As the program starts: the boot scene, the rest of the content behind it, then frames until the boot gives way.
    void Launch() {
        App().LoadFirstScene();
        App().LoadAllContent();
        for (int frame = 0; frame < 60 * 60 && engine::Scene::Name() == "boot"; ++frame) {
            if (const desktop::Dialog* dialog = phone.OpenDialog()) {
                phone.PressDialogButton(dialog->buttons.at(0).label.value_or(""));
            }
            Step();
        }
    }
};

TEST_P(BrokenInstall, StopsTheStartWithTheFileAndItsProblemBeforeAnyLevel) {
    const BrokenModel& model = GetParam();
    WriteAsset(model.file, model.spoil(engine::Assets::ReadBytes(model.file)));

    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<engine::AssetError>(
                                       AllOf(StartsWith(std::string(model.file) + ": "), HasSubstr(model.problem))));
    EXPECT_EQ(engine::Scene::Name(), "boot");
}

std::string CutInHalf(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string WithJointsPastTheSkin(std::string bytes) {
    return test::WithJointsRenumbered(std::move(bytes), 200);
}

std::string AnotherModel(std::string /*bytes*/) {
    return engine::Assets::ReadBytes("models/room/coin.glb");
}

// The lighter models are read on workers, and wanted only once a client walks in; a model that reads well may still
// not fit the meshes that it lightens.
INSTANTIATE_TEST_SUITE_P(
    , BrokenInstall,
    Values(BrokenModel{"Full", "models/client/body.glb", CutInHalf, "not a binary glTF model"},
           BrokenModel{"Lighter", "models/client/body_far.glb", CutInHalf, "not a binary glTF model"},
           BrokenModel{"LighterSkin", "models/client/body_far.glb", WithJointsPastTheSkin,
                       "a skin does not fit its mesh"},
           BrokenModel{"LighterHead", "models/client/head_far.glb", CutInHalf, "not a binary glTF model"},
           BrokenModel{"LighterUnfit", "models/client/head_far.glb", AnotherModel, "to lighten"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game
