/*
 * Deals out a brow preset on creation and makes it the one in use. The changer asks its picker for
 * an index, hides all its children, shows the chosen one and publishes that one's controller
 * through a static reference.
 */
#include "game/gameplay/tools/brows_changer.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace game {

void BrowsPicker::Describe(engine::TypeBuilder<BrowsPicker>& type) {
    type.Field("browsPresetsCount", &BrowsPicker::browsPresetsCount).Range(1, 1000);
}

int BrowsPicker::PickBrowPreset() {
    // Built at the first pick, so a later change of browsPresetsCount has no effect on it.
    if (!browsRandomizer) {
        browsRandomizer.emplace(browsPresetsCount);
    }
    return browsRandomizer->GetUniqueRandomIndex();
}

void BrowsChanger::Describe(engine::TypeBuilder<BrowsChanger>& type) {
    type.Field("browsPicker", &BrowsChanger::browsPicker).Required();
    type.Check(&BrowsChanger::CheckPresets);
}

void BrowsChanger::CheckPresets() const {
    const auto isPreset = [](const auto& child) { return child->template Get<game::BrowsController>() != nullptr; };
    // Spare children are accepted, but they need a BrowsController too: with a count of 3, five
    // children pass and two fail.
    if (Owner().ChildCount() < browsPicker->browsPresetsCount || !std::ranges::all_of(Owner().Children(), isPreset)) {
        throw engine::DataError("expected browsPresetsCount children, each with a BrowsController");
    }
}

void BrowsChanger::OnCreated() {
    EnableBrowByIndex(browsPicker->PickBrowPreset());
}

void BrowsChanger::DisableAll() {
    Owner().SetChildrenActive(false);
}

void BrowsChanger::EnableBrowByIndex(int browIndex) {
    DisableAll();
    engine::SceneObject& preset = Owner().Child(browIndex);
    BrowsController = preset.Require<game::BrowsController>();
    preset.SetActive(true);
}

}  // namespace game
