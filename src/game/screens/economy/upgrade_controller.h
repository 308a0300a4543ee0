#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/screens/economy/upgrade_type.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Shows the saved variant of each group of furnishings, and swaps a group for its next variant.
class UpgradeController final : public engine::Component {
public:
    using Variants = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::TypeBuilder<UpgradeController>& type);

    /// For the checks of components that keep a colour for each floor-and-walls step: throws `DataError` when the
    /// room in the same file as `holder` has more steps than `colors` has entries.
    static void RequireColorPerStep(const engine::Component& holder, std::span<const engine::Color> colors);

    /// Whether the group has a further step.
    bool CheckUpgrade(UpgradeType upgradeType) const;
    /// Saves the next step at once. `callback` may be empty, and runs when the animation is over.
    void OnUpgrade(UpgradeType type, engine::Action callback);
    static void UpdateState(std::span<const engine::Ref<engine::Transform>> upgrades, std::size_t index);

    // For testers: free of charge, and from the last step round to the first.
    void UpgradeTables() { UpgradeForTest(UpgradeType::Tables, "tables"); }
    void UpgradeFloorAndWalls() { UpgradeForTest(UpgradeType::FloorAndWalls, "floor and walls"); }
    void UpgradeRelaxPlace() { UpgradeForTest(UpgradeType::RelaxPlace, "relax place"); }
    void UpgradeCupboard() { UpgradeForTest(UpgradeType::Cupboard, "cupboard"); }
    void UpgradeLight() { UpgradeForTest(UpgradeType::Light, "light"); }
    void SwitchToFog1() const { SwitchToFog(0); }
    void SwitchToFog2() const { SwitchToFog(1); }
    void SwitchToFog3() const { SwitchToFog(2); }
    void SwitchToFog4() const { SwitchToFog(3); }

private:
    /// What takes part in the swap of a piece of furniture.
    struct Furniture {
        engine::Ref<engine::Transform> root;
        engine::Ref<engine::ParticleSystem> particles;
        engine::Ref<engine::SpriteRenderer> circle;
        engine::Vector3 collapsedScale;
    };

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void CheckSteps() const;

    const Variants& VariantsOf(UpgradeType upgradeType) const;
    std::size_t ShownStep(UpgradeType type) const { return SavedStep(type, VariantsOf(type).size()); }

    void Upgrade(UpgradeType type, engine::Action callback);
    void UpgradeForTest(UpgradeType type, std::string_view name);
    void SwapFurniture(UpgradeType type, const Furniture& furniture, engine::Action callback);
    void SwapFloorAndWalls(std::size_t previous, engine::Action callback);
    void Highlight(const engine::Ref<engine::SpriteRenderer>& circle) const;
    void SwitchToFog(std::size_t step) const;

    std::vector<engine::Color> _fogColors;
    float _upgradeCloseTime = 0.25f;
    float _upgradeOpenTime = 0.5f;
    engine::Ease _upgradeCloseEasing = engine::Ease::InBack;
    engine::Ease _upgradeOpenEasing = engine::Ease::OutBack;
    float _upgradeCircleTime = 0.6f;
    float _upgradeCircleFadeTime = 0.6f;

    engine::Ref<engine::Transform> _tablesRoot;
    Variants _upgradeTables;
    engine::Ref<engine::ParticleSystem> _upgradeTableParts;
    engine::Ref<engine::SpriteRenderer> _upgradeTableCircle;

    Variants _upgradeWalls;
    engine::Ref<engine::ParticleSystem> _upgradeWallsParts;
    Variants _upgradeFloor;
    engine::Ref<engine::ParticleSystem> _upgradeFloorParts;

    engine::Ref<engine::Transform> _placesRoot;
    Variants _upgradePlaces;
    engine::Ref<engine::ParticleSystem> _upgradePlaceParts;
    engine::Ref<engine::SpriteRenderer> _upgradePlaceCircle;

    engine::Ref<engine::Transform> _cupboardRoot;
    Variants _upgradeCupboards;
    engine::Ref<engine::ParticleSystem> _upgradeCupboardParts;
    engine::Ref<engine::SpriteRenderer> _upgradeCupboardCircle;

    engine::Ref<engine::Transform> _lightRoot;
    Variants _upgradeLights;
    engine::Ref<engine::ParticleSystem> _upgradeLightParts;
    engine::Ref<engine::SpriteRenderer> _upgradeLightCircle;
};

}  // namespace game
