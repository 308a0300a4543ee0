#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// On the client: the jewels that she can be offered. A jewel's children are its pieces.
class JewelsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<JewelsController>& type);

    int GetRandomJevelIndex(bool woEarrings) const;
    /// Shows that jewel alone, piece by piece.
    void EnableAndSwitchToJewel(int jewelIndex);
    void SwitchToRandomJewel() { EnableAndSwitchToJewel(GetRandomJevelIndex(false)); }
    void DisableAll();

    /// Whether that jewel has earrings.
    bool Contains(int ind) const;
    int GetJewelsNumber() const { return static_cast<int>(_jewels.size()); }

private:
    void OnCreated() override;
    void CheckJewels() const;

    std::vector<engine::Ref<engine::SceneObject>> _jewels;
    std::vector<int> _indexesWithEarings;
};

}  // namespace game
