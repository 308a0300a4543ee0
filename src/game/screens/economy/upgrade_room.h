#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// An older way for the room to grow, which the salon does not use: one more piece for each upgrade, of which the
/// latest few are shown, and a new chair with every third. It counts in the plain preference store.
class UpgradeRoom final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UpgradeRoom>& type);

    void UpgradeItemsIncrease(engine::SceneObject& upgradeButton);
    /// Leaves the button active only while there is a piece left to add.
    void SetUpgradeButton(engine::SceneObject& upgradeButton) const;
    void UpgradeOurRoom();

    static inline engine::Ref<UpgradeRoom> Instance;

private:
    void OnCreated() override;
    void SetEnvironmentActive(int index, bool isActive) const;
    void ShowBackground() const;
    void ShowChair() const;

    engine::Ref<engine::SpriteRenderer> backgroundImage;
    engine::Ref<engine::SpriteRenderer> backgroundStars;
    std::vector<std::shared_ptr<engine::Sprite>> upgradeBackGrounds;
    engine::Ref<engine::SceneObject> chairTemplate;
    /// The chair takes on the mesh and the materials of one of these.
    std::vector<engine::Ref<engine::MeshRenderer>> chairsMeshes;
    std::vector<engine::Ref<engine::SceneObject>> upgradeEnvironments;
    int upgradeLoopCount = 0;

    int upgradedItems = 0;
    int chairLevel = 0;
};

}  // namespace game
