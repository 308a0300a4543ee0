#include "game/gameplay/tools/makeup_layer_controller.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/tools/canvas.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

using foundation::ArrayExtension::Contains;

constexpr std::size_t kLayerCount = MakeupLayerController::kLayerCount;

/// All the looks together would take some 90 MB, so only the one in the chair is kept. Her face, skin and eyes show at
/// once; a layer of make-up is fetched only when its stage draws near.
void ExchangeTextures(std::span<const MakeupPicker::TexturePtr> leaving,
                      std::span<const MakeupPicker::TexturePtr> coming) {
    for (const auto& texture : leaving) {
        if (texture && !Contains(coming, texture)) {
            texture->Unload();
        }
    }
    for (const auto& texture : coming.subspan(kLayerCount)) {
        if (texture) {
            texture->Prefetch();
        }
    }
}

std::size_t IndexOf(MakeupLayerController::Layers layer) {
    return static_cast<std::size_t>(layer) - 1;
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
    _isPainting = false;

    materialToPaintOn->SetTexture("_PaintMap", Canvas::Texture());
    materialToPaintOn->SetTexture("_MainTex", face);
    skinMaterial->SetTexture("_MainTex", skin);
    eyeMaterial->SetTexture("_MainTex", eyes);

    KeepPaintedLayers({});
    SetActiveLayer(Layers::Eyeshade);
    return {faceIndex, faceIndex == makeupPicker->afroSkinIndex};
}

void MakeupLayerController::PrepareLayer(Layers layer) const {
    if (const auto& texture = _makeupLayers.at(IndexOf(layer))) {
        texture->Prefetch();
    }
}

void MakeupLayerController::SwitchToLayer(Layers layer, std::span<const Layers> enabledLayers) {
    if (Contains(enabledLayers, layer)) {
        MyDebug::Log("[MakeupLayer] Can't mask already enabled layer");
        return;
    }
    _isPainting = true;
    KeepPaintedLayers(enabledLayers);
    SetActiveLayer(layer);
}

void MakeupLayerController::KeepPaintedLayers(std::span<const Layers> layers) {
    for (const Layers layer : {Layers::Eyeshade, Layers::Eyeliner, Layers::Lipstick}) {
        _isEnabled.at(IndexOf(layer)) = Contains(layers, layer);
    }
    ShowLayers();
}

void MakeupLayerController::ShowLayers() const {
    static constexpr std::array<const char*, kLayerCount> kTextures{"_EyeShadeTex", "_EyeLinerTex", "_LipstickTex"};
    static constexpr std::array<const char*, kLayerCount> kSwitches{"_EyeshadeEnabled", "_EyelinerEnabled",
                                                                    "_LipstickEnabled"};
    const std::size_t active = IndexOf(static_cast<Layers>(_activeMakeupLayerIndex));
    materialToPaintOn->SetInt("_ActiveLayer", _isPainting ? _activeMakeupLayerIndex : 0);
    for (std::size_t index = 0; index < kTextures.size(); ++index) {
        materialToPaintOn->SetInt(kSwitches.at(index), _isEnabled.at(index) ? 1 : 0);
        // A layer out of sight is left off the device, where the three would take 9 MB.
        const bool isShown = _isEnabled.at(index) || (_isPainting && index == active);
        materialToPaintOn->SetTexture(kTextures.at(index), isShown ? _makeupLayers.at(index) : nullptr);
    }
}

void MakeupLayerController::UpdateTextureGrids() {
    _makeupGrid = TextureGrid(textureGridSize);
    const auto& layer = _makeupLayers.at(IndexOf(static_cast<Layers>(_activeMakeupLayerIndex)));
    _makeupGrid.PutToGrid(makeupPicker->ColouredPixelsOf(layer));
    _maskGrid = TextureGrid(textureGridSize);
}

float MakeupLayerController::UpdateProgress(float u, float v) {
    _maskGrid.PutToGrid(u, v);
    return _makeupGrid.ShareCoveredBy(_maskGrid);
}

void MakeupLayerController::SetActiveLayer(Layers layer) {
    _activeMakeupLayerIndex = static_cast<int>(layer);
    ShowLayers();
    UpdateTextureGrids();
}

}  // namespace game
