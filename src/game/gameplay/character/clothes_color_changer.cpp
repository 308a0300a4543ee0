/*
 * Colours a material from two parallel lists, with one random index, drawn when the component is
 * created, choosing both the colour and its emission.
 */
#include "game/gameplay/character/clothes_color_changer.h"

#include "engine/core/random.h"
#include "engine/render/material.h"

namespace game {

void Dye(engine::Material& material, engine::Color color, engine::Color emission) {
    material.SetColor(color);
    material.EnableKeyword("_EMISSION");
    material.SetColor("_EmissionColor", emission);
}

void ClothesColorChanger::Describe(engine::TypeBuilder<ClothesColorChanger>& type) {
    type.Field("material", &ClothesColorChanger::material).Required();
    type.Field("_colors", &ClothesColorChanger::_colors).Required();
    type.Field("_emissionColors", &ClothesColorChanger::_emissionColors);
    type.Field("_debugColor", &ClothesColorChanger::_debugColor);
    // Apply tests its index against _colors alone, so this rule is what keeps the same index valid
    // in _emissionColors; surplus emissions do no harm.
    type.Check([](const ClothesColorChanger& changer) {
        if (changer._emissionColors.size() < changer._colors.size()) {
            throw engine::DataError("_emissionColors needs an entry for each of _colors");
        }
    });
}

void ClothesColorChanger::UpdateClothColor() {
    Apply(engine::Random::IndexIn(_colors));
}

void ClothesColorChanger::Apply(int index) {
    // A negative index becomes a huge unsigned value, so this one comparison turns away -1 as well
    // as an index past the end.
    if (const auto i = static_cast<std::size_t>(index); i < _colors.size()) {
        Dye(*material, _colors[i], _emissionColors[i]);
    }
}

}  // namespace game
