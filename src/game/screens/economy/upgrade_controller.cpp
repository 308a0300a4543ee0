/*
 * Shows one variant of each furnishing group according to its saved level, and animates the change
 * to the next. An upgrade saves the new level before its animation starts, and the later steps
 * read it back through ShownStep. Furniture is exchanged while its root is collapsed, whereas the
 * old and new floors are on show together for a while. The walls and the fog colour have no level
 * of their own and follow the floor. Subscriptions made at creation tie the component to the
 * upgrade event and to the buttons' query, and are undone at its destruction.
 */
#include "game/screens/economy/upgrade_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/fog.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/same_file.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/upgrade_button_controller.h"
#include "game/screens/economy/upgrade_settings.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

namespace tween = engine::tween;

namespace {

/// A piece squashed below this share of its size along an axis is not drawn: flattened onto the floor, its faces
/// would lie in the floor's plane and fight it for depth, where the player should see nothing at all.
constexpr float kFlatScale = 0.01f;

/// As `tween::Scale`, but the piece is hidden while it is flat and shown again once it has regained some depth.
engine::Tween ScaleHiddenWhileFlat(const engine::Ref<engine::Transform>& piece, engine::Vector3 scale, float seconds) {
    // The callbacks hold this plain pointer, so it is valid only as long as the transform exists.
    engine::Transform* target = &*piece;
    return tween::To(
        *target, [target] { return target->LocalScale(); },
        [target](engine::Vector3 now) {
            target->SetLocalScale(now);
            // One thin axis is enough: on the way to {1, 0, 0}, a scale of {1, 0.005, 0.005} has a
            // minimum of 0.005 and is hidden. An easing that overshoots can give negative values,
            // which count by their size.
            const bool isFlat = std::min({std::abs(now.x), std::abs(now.y), std::abs(now.z)}) < kFlatScale;
            // True only when the state has to change, so the object is not switched again on every
            // frame.
            if (target->Owner().IsActiveSelf() == isFlat) {
                target->Owner().SetActive(!isFlat);
            }
        },
        scale, seconds);
}

}  // namespace

void UpgradeController::Describe(engine::TypeBuilder<UpgradeController>& type) {
    type.Field("_fogColors", &UpgradeController::_fogColors).Required();
    type.Field("_upgradeCloseTime", &UpgradeController::_upgradeCloseTime);
    type.Field("_upgradeOpenTime", &UpgradeController::_upgradeOpenTime);
    type.Field("_upgradeCloseEasing", &UpgradeController::_upgradeCloseEasing);
    type.Field("_upgradeOpenEasing", &UpgradeController::_upgradeOpenEasing);
    type.Field("_upgradeCircleTime", &UpgradeController::_upgradeCircleTime);
    type.Field("_upgradeCircleFadeTime", &UpgradeController::_upgradeCircleFadeTime);
    type.Field("_tablesRoot", &UpgradeController::_tablesRoot).Required();
    type.Field("_upgradeTables", &UpgradeController::_upgradeTables).Required();
    type.Field("_upgradeTableParts", &UpgradeController::_upgradeTableParts).Required();
    type.Field("_upgradeTableCircle", &UpgradeController::_upgradeTableCircle).Required();
    type.Field("_upgradeWalls", &UpgradeController::_upgradeWalls).Required();
    type.Field("_upgradeWallsParts", &UpgradeController::_upgradeWallsParts).Required();
    type.Field("_upgradeFloor", &UpgradeController::_upgradeFloor).Required();
    type.Field("_upgradeFloorParts", &UpgradeController::_upgradeFloorParts).Required();
    type.Field("_placesRoot", &UpgradeController::_placesRoot).Required();
    type.Field("_upgradePlaces", &UpgradeController::_upgradePlaces).Required();
    type.Field("_upgradePlaceParts", &UpgradeController::_upgradePlaceParts).Required();
    type.Field("_upgradePlaceCircle", &UpgradeController::_upgradePlaceCircle).Required();
    type.Field("_cupboardRoot", &UpgradeController::_cupboardRoot).Required();
    type.Field("_upgradeCupboards", &UpgradeController::_upgradeCupboards).Required();
    type.Field("_upgradeCupboardParts", &UpgradeController::_upgradeCupboardParts).Required();
    type.Field("_upgradeCupboardCircle", &UpgradeController::_upgradeCupboardCircle).Required();
    type.Field("_lightRoot", &UpgradeController::_lightRoot).Required();
    type.Field("_upgradeLights", &UpgradeController::_upgradeLights).Required();
    type.Field("_upgradeLightParts", &UpgradeController::_upgradeLightParts).Required();
    type.Field("_upgradeLightCircle", &UpgradeController::_upgradeLightCircle).Required();
    type.Check(&UpgradeController::CheckSteps);
}

void UpgradeController::RequireColorPerStep(const engine::Component& holder, std::span<const engine::Color> colors) {
    for (const UpgradeController* room : engine::AllInSameFile<UpgradeController>(holder)) {
        // Surplus colours are accepted. With too few, SwitchToFog would throw once the room
        // reached a step without a colour.
        if (colors.size() < room->_upgradeFloor.size()) {
            throw engine::DataError(fmt::format("{} colours do not cover the {} steps of the floor and walls",
                                                colors.size(), room->_upgradeFloor.size()));
        }
    }
}

void UpgradeController::CheckSteps() const {
    RequireColorPerStep(*this, _fogColors);
    // The walls are picked by the floor's step, so a missing wall would leave the room with none
    // shown at that step.
    if (_upgradeWalls.size() != _upgradeFloor.size()) {
        throw engine::DataError("there must be as many walls as floors");
    }
    for (const UpgradeType type : kUpgradeTypes) {
        const std::size_t given = UpgradeSettings::Instance().PriceList(type).size();
        // The last variant leads nowhere and needs no price: four variants pass with three prices,
        // as 3 + 1 is not below 4. Adding on the left avoids subtracting from an unsigned size,
        // which would wrap round for an empty list.
        if (given + 1 < VariantsOf(type).size()) {
            throw engine::AssetError("settings/UpgradeSettings.json",
                                     fmt::format("{} needs {} prices, but has {}", engine::NameOf(type),
                                                 VariantsOf(type).size() - 1, given));
        }
    }
}

void UpgradeController::OnCreated() {
    UIManager::OnUpgrade.Subscribe(this, &UpgradeController::OnUpgrade);
    UpgradeButtonController::CheckUpgrade.Subscribe(this, &UpgradeController::CheckUpgrade);
}

void UpgradeController::OnStart() {
    for (const UpgradeType type : kUpgradeTypes) {
        UpdateState(VariantsOf(type), ShownStep(type));
    }
    // The loop reaches only the floor for this group, since VariantsOf returns a single list for
    // each type; the walls and the fog have to be set separately.
    UpdateState(_upgradeWalls, ShownStep(UpgradeType::FloorAndWalls));
    SwitchToFog(ShownStep(UpgradeType::FloorAndWalls));
}

void UpgradeController::OnDestroyed() {
    // Both subscriptions are held by static members that outlive this component, and would go on
    // calling it after its destruction.
    UIManager::OnUpgrade.Unsubscribe(this, &UpgradeController::OnUpgrade);
    UpgradeButtonController::CheckUpgrade.Unsubscribe(this, &UpgradeController::CheckUpgrade);
}

bool UpgradeController::CheckUpgrade(UpgradeType upgradeType) const {
    // With four variants, levels 0 to 2 have a further step and 3 has none. The signed size
    // matters for an empty list: it gives -1, so the answer is no.
    return SavedLevel(upgradeType) < std::ssize(VariantsOf(upgradeType)) - 1;
}

void UpgradeController::OnUpgrade(UpgradeType type, engine::Action callback) {
    // A type that is not listed changes nothing and its callback is dropped, but the sound is
    // played all the same.
    if (std::ranges::count(kUpgradeTypes, type) > 0) {
        Upgrade(type, std::move(callback));
    }
    Sounds().PlayUpgradeSound();
}

void UpgradeController::UpdateState(std::span<const engine::Ref<engine::Transform>> upgrades, std::size_t index) {
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // Each variant is set, not just the two that change, so the result does not depend on what
        // was active before. An index past the end turns all of them off.
        upgrades[i]->Owner().SetActive(i == index);
    }
}

const UpgradeController::Variants& UpgradeController::VariantsOf(UpgradeType upgradeType) const {
    switch (upgradeType) {
        case UpgradeType::Tables:
            return _upgradeTables;
        case UpgradeType::FloorAndWalls:
            return _upgradeFloor;
        case UpgradeType::RelaxPlace:
            return _upgradePlaces;
        case UpgradeType::Cupboard:
            return _upgradeCupboards;
        case UpgradeType::Light:
            return _upgradeLights;
    }
    throw engine::ArgumentOutOfRangeError("upgradeType");
}

void UpgradeController::Upgrade(UpgradeType type, engine::Action callback) {
    // Has to be read before the save, because ShownStep follows the saved level. From the last of
    // four variants, (3 + 1) % 4 gives 0, the first one.
    const std::size_t previous = ShownStep(type);
    SaveLevel(type, static_cast<int>((previous + 1) % VariantsOf(type).size()));
    switch (type) {
        case UpgradeType::Tables:
            // The last value is the collapsed scale: {1, 0, 0} shrinks the piece to a line along
            // x, {0, 0, 1} to a line along z, and {1, 0, 1} flattens it in height alone.
            return SwapFurniture(type, {_tablesRoot, _upgradeTableParts, _upgradeTableCircle, {1, 0, 0}}, callback);
        case UpgradeType::FloorAndWalls:
            return SwapFloorAndWalls(previous, callback);
        case UpgradeType::RelaxPlace:
            return SwapFurniture(type, {_placesRoot, _upgradePlaceParts, _upgradePlaceCircle, {0, 0, 1}}, callback);
        case UpgradeType::Cupboard:
            return SwapFurniture(type, {_cupboardRoot, _upgradeCupboardParts, _upgradeCupboardCircle, {1, 0, 1}},
                                 callback);
        case UpgradeType::Light:
            return SwapFurniture(type, {_lightRoot, _upgradeLightParts, _upgradeLightCircle, {1, 0, 1}}, callback);
    }
}

void UpgradeController::UpgradeForTest(UpgradeType type, std::string_view name) {
    Upgrade(type, {});
    // Levels are saved from zero but logged from one.
    MyDebug::Log(fmt::format("Upgrade {}: {}", name, SavedLevel(type) + 1));
}

void UpgradeController::SwapFurniture(UpgradeType type, const Furniture& furniture, engine::Action callback) {
    // Collapse, exchange and reopening run one after the other, long after this method has
    // returned; the step between them therefore captures its own copy of `furniture`, which the
    // caller passed as a temporary. The reopening ends at a scale of one, so the root has to have
    // that size at rest.
    tween::Sequence(this)
        .Then(
            ScaleHiddenWhileFlat(furniture.root, furniture.collapsedScale, _upgradeCloseTime).Ease(_upgradeCloseEasing))
        .Call([this, type, furniture] {
            furniture.particles->Play();
            Highlight(furniture.circle);
            // The level was saved before the sequence began, so ShownStep already names the new
            // variant.
            UpdateState(VariantsOf(type), ShownStep(type));
        })
        .Then(ScaleHiddenWhileFlat(furniture.root, engine::Vector3(1.0f), _upgradeOpenTime).Ease(_upgradeOpenEasing))
        .OnComplete(std::move(callback));
}

// `previous` has to be handed in, because the saved level already points to the new floor.
void UpgradeController::SwapFloorAndWalls(std::size_t previous, engine::Action callback) {
    const std::size_t step = ShownStep(UpgradeType::FloorAndWalls);
    SwitchToFog(step);
    // Shrinks during the same _upgradeOpenTime in which the new floor grows, so the two overlap;
    // _upgradeCloseTime plays no part here.
    tween::Scale(_upgradeFloor[previous], 0.0f, _upgradeOpenTime).Ease(_upgradeCloseEasing);

    const engine::Ref<engine::Transform>& floor = _upgradeFloor[step];
    floor->Owner().SetActive(true);
    // A floor that was swapped out earlier was left at scale zero, so the starting scale is set
    // afresh. With the height already at 1, the floor spreads only sideways.
    floor->SetLocalScale({0, 1, 0});
    tween::Sequence(this)
        .Then(tween::Scale(floor, 1.0f, _upgradeOpenTime).Ease(engine::Ease::OutBack))
        .Call([this, previous] {
            _upgradeFloorParts->Play();
            // The old floor is switched off only when the new one has its full size.
            _upgradeFloor[previous]->Owner().SetActive(false);
        })
        .OnComplete(std::move(callback));

    // Runs at once and not after the sequence, which has only been set up by now: the walls change
    // without a transition while the floors are still moving.
    UpdateState(_upgradeWalls, step);
    _upgradeWallsParts->Play();
}

void UpgradeController::Highlight(const engine::Ref<engine::SpriteRenderer>& circle) const {
    circle->Owner().SetActive(true);
    // The last run left the circle enlarged and transparent, so size and opacity are both reset
    // before the tweens start.
    circle->GetTransform().SetLocalScale(0.0f);
    circle->SetColor(circle->GetColor().WithAlpha(1.0f));
    tween::Scale(circle->GetTransform(), 5.0f, _upgradeCircleTime);
    // Growing and fading run side by side, each with its own time. The end of the fade hides the
    // circle, so a longer _upgradeCircleTime would not be seen to its end.
    tween::Fade(circle, 0.0f, _upgradeCircleFadeTime).OnComplete([circle] { circle->Owner().SetActive(false); });
}

void UpgradeController::SwitchToFog(std::size_t step) const {
    if (engine::Fog* fog = engine::Fog::OfScene()) {
        // `at` throws for a step without a colour instead of reading past the end; CheckSteps
        // covers the steps that the floor can reach. A scene without fog is left as it is.
        fog->SetColor(_fogColors.at(step));
    }
}

}  // namespace game
