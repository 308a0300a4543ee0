/*
 * Restores the room from two saved counters, the items and the chair level, and lets it grow with
 * the first. UpgradeItemsIncrease only saves the higher count and updates the button; the room
 * changes in UpgradeOurRoom, which reads the count back and so has to be called afterwards.
 * Indices outside the lists are skipped.
 */
#include "game/screens/economy/upgrade_room.h"

#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/array_extension.h"

namespace game {
namespace {

using foundation::ArrayExtension::IsIndexOf;

constexpr std::string_view kItemsKey = "items";
constexpr std::string_view kChairLevelKey = "chairLevel";
constexpr int kItemsPerChair = 3;

}  // namespace

void UpgradeRoom::Describe(engine::TypeBuilder<UpgradeRoom>& type) {
    type.Field("backgroundImage", &UpgradeRoom::backgroundImage).Required();
    type.Field("backgroundStars", &UpgradeRoom::backgroundStars).Required();
    type.Field("upgradeBackGrounds", &UpgradeRoom::upgradeBackGrounds);
    type.Field("chairTemplate", &UpgradeRoom::chairTemplate).Required();
    type.Field("chairsMeshes", &UpgradeRoom::chairsMeshes);
    type.Field("upgradeEnvironments", &UpgradeRoom::upgradeEnvironments);
    type.Field("upgradeLoopCount", &UpgradeRoom::upgradeLoopCount);
}

void UpgradeRoom::OnCreated() {
    Instance = this;
    upgradedItems = engine::Preferences::GetInt(kItemsKey);
    // With 5 items and a loop count of 3, pieces 2, 3 and 4 are shown. The lower limit of 0
    // applies while there are fewer items than that.
    for (int i = std::max(upgradedItems - upgradeLoopCount, 0); i < upgradedItems; ++i) {
        SetEnvironmentActive(i, true);
    }
    chairLevel = engine::Preferences::GetInt(kChairLevelKey);
    ShowChair();
    backgroundStars->Owner().SetActive(false);
    ShowBackground();
}

void UpgradeRoom::UpgradeItemsIncrease(engine::SceneObject& upgradeButton) {
    engine::Preferences::SetInt(kItemsKey, ++upgradedItems);
    SetUpgradeButton(upgradeButton);
}

void UpgradeRoom::SetUpgradeButton(engine::SceneObject& upgradeButton) const {
    upgradeButton.SetActive(upgradedItems < std::ssize(upgradeEnvironments));
}

void UpgradeRoom::UpgradeOurRoom() {
    upgradedItems = engine::Preferences::GetInt(kItemsKey);
    if (upgradedItems < 1) {
        return;
    }
    backgroundStars->Owner().SetActive(true);
    ShowBackground();
    // Counts of 3, 6 and 9 each bring the next chair, as long as there is one. The test looks only
    // at the count, so a second call at the same count would move the chair on again.
    if (upgradedItems % kItemsPerChair == 0 && IsIndexOf(chairsMeshes, chairLevel + 1)) {
        engine::Preferences::SetInt(kChairLevelKey, ++chairLevel);
        ShowChair();
    }
    if (upgradedItems <= std::ssize(upgradeEnvironments)) {
        // Moves the window by one: at 6 items with a loop count of 3, piece 2 goes and piece 5
        // comes. Early on the first index is negative and nothing is hidden.
        SetEnvironmentActive(upgradedItems - upgradeLoopCount - 1, false);
        SetEnvironmentActive(upgradedItems - 1, true);
    }
}

void UpgradeRoom::SetEnvironmentActive(int index, bool isActive) const {
    if (IsIndexOf(upgradeEnvironments, index)) {
        upgradeEnvironments[static_cast<std::size_t>(index)]->SetActive(isActive);
    }
}

void UpgradeRoom::ShowBackground() const {
    // Not reduced by one, unlike the pieces: background 0 belongs to a room without items. Past
    // the last one the current sprite stays.
    if (IsIndexOf(upgradeBackGrounds, upgradedItems)) {
        backgroundImage->SetSprite(upgradeBackGrounds[static_cast<std::size_t>(upgradedItems)]);
    }
}

void UpgradeRoom::ShowChair() const {
    if (IsIndexOf(chairsMeshes, chairLevel)) {
        const engine::MeshRenderer& chair = *chairsMeshes[static_cast<std::size_t>(chairLevel)];
        chairTemplate->Require<engine::MeshRenderer>().SetMesh(chair.GetMesh(), chair.SharedMaterials());
    }
}

}  // namespace game
