#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// Gives cloth or hair its colour, and the glow that keeps its shadows rich.
void Dye(engine::Material& material, engine::Color color, engine::Color emission);

/// Gives one garment a random colour when it is first worn.
class ClothesColorChanger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ClothesColorChanger>& type);

    void UpdateClothColor();
    /// For trying out content: applies `_debugColor`, if there is such an entry.
    void SwitchToClothsColor() { Apply(_debugColor); }

private:
    void OnCreated() override { UpdateClothColor(); }
    void Apply(int index);

    std::shared_ptr<engine::Material> material;
    std::vector<engine::Color> _colors;
    std::vector<engine::Color> _emissionColors;
    int _debugColor = 0;
};

}  // namespace game
