#include "game/gameplay/tools/makeup_layer_controller.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/tools/canvas.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

using foundation::ArrayExtension::Contains;

/// All the looks together would take some 90 MB, so only the one in the chair is kept.
void ExchangeTextures(std::span<const MakeupPicker::TexturePtr> leaving,
                      std::span<const MakeupPicker::TexturePtr> coming) {
    for (const auto& texture : leaving) {
        if (texture && !Contains(coming, texture)) {
            texture->Unload();
        }
    }
    for (const auto& texture : coming) {
        if (texture) {
            texture->Prefetch();
        }
    }
}

}  // namespace

void MakeupLayerController::Describe(engine::TypeBuilder<MakeupLayerController>& type) {
    type.Field("materialToPaintOn", &MakeupLayerController::materialToPaintOn).Required();
    type.Field("skinMaterial", &MakeupLayerController::skinMaterial).Required();
    type.Field("eyeMaterial", &MakeupLayerController::eyeMaterial).Required();
    type.Field("makeupPicker", &MakeupLayerController::makeupPicker).Required();
    type.Field("textureGridSize", &MakeupLayerController::textureGridSize).Range(1, Canvas::Resolution);
}

MakeupLayerController::GeneratedFace MakeupLayerController::GenerateMakeUp(CharType charType) {
    const auto [textures, faceIndex] = makeupPicker->GetRandomMakeUpLayers(charType == CharType::Fantastic);
    ExchangeTextures(std::exchange(_makeupLayers, textures), textures);
    const auto& [eyeShade, eyeLiner, lipstick, face, skin, eyes] = _makeupLayers;

    materialToPaintOn->SetTexture("_PaintMap", Canvas::Texture());
    materialToPaintOn->SetTexture("_EyeShadeTex", eyeShade);
    materialToPaintOn->SetTexture("_EyeLinerTex", eyeLiner);
    materialToPaintOn->SetTexture("_LipstickTex", lipstick);
    materialToPaintOn->SetTexture("_MainTex", face);
    skinMaterial->SetTexture("_MainTex", skin);
    eyeMaterial->SetTexture("_MainTex", eyes);

    KeepPaintedLayers({});
    SetActiveLayer(Layers::Eyeshade);
    return {faceIndex, faceIndex == makeupPicker->afroSkinIndex};
}

void MakeupLayerController::SwitchToLayer(Layers layer, std::span<const Layers> enabledLayers) {
    if (Contains(enabledLayers, layer)) {
        MyDebug::Log("[MakeupLayer] Can't mask already enabled layer");
        return;
    }
    KeepPaintedLayers(enabledLayers);
    SetActiveLayer(layer);
}

void MakeupLayerController::KeepPaintedLayers(std::span<const Layers> layers) const {
    materialToPaintOn->SetInt("_EyeshadeEnabled", Contains(layers, Layers::Eyeshade) ? 1 : 0);
    materialToPaintOn->SetInt("_EyelinerEnabled", Contains(layers, Layers::Eyeliner) ? 1 : 0);
    materialToPaintOn->SetInt("_LipstickEnabled", Contains(layers, Layers::Lipstick) ? 1 : 0);
}

void MakeupLayerController::UpdateTextureGrids() {
    _makeupGrid = TextureGrid(textureGridSize);
    const auto& layer = _makeupLayers.at(static_cast<std::size_t>(_activeMakeupLayerIndex - 1));
    _makeupGrid.PutToGrid(makeupPicker->ColouredPixelsOf(layer));
    _maskGrid = TextureGrid(textureGridSize);
}

float MakeupLayerController::UpdateProgress(float u, float v) {
    _maskGrid.PutToGrid(u, v);
    return _makeupGrid.ShareCoveredBy(_maskGrid);
}

void MakeupLayerController::SetActiveLayer(Layers layer) {
    _activeMakeupLayerIndex = static_cast<int>(layer);
    materialToPaintOn->SetInt("_ActiveLayer", _activeMakeupLayerIndex);
    UpdateTextureGrids();
}

}  // namespace game
