/*
 * Shows a client's make-up by turning the face picture, the whole layers and the layer being
 * painted into one look, whose folded textures go on the paint material. A new client clears the
 * state and starts bare; after that, looks can be prepared ahead, and ShowLayers takes the
 * matching fold from _prepared or has it made at once. Layer changes all end in ShowLayers, which
 * compares with _shown to avoid repeated work. Progress is measured apart from the pictures, by
 * comparing two grids.
 */
#include "game/gameplay/tools/makeup_layer_controller.h"

#include "engine/render/masked_texture.h"
#include "engine/render/material.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/tools/canvas.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

using foundation::ArrayExtension::Contains;

constexpr std::size_t kLayerCount = MakeupLayerController::kLayerCount;

/// All the looks together would take some 90 MB, so only the one in the chair is kept. Her face, skin and eyes show at
/// once; a layer of make-up is read only when its stage draws near, and reaches the device only laid into the face.
void ExchangeTextures(std::span<const MakeupPicker::TexturePtr> leaving,
                      std::span<const MakeupPicker::TexturePtr> coming) {
    for (const auto& texture : leaving) {
        // A picture that both looks share stays loaded, since the new look still needs it. Before
        // the first client the old slots are empty.
        if (texture && !Contains(coming, texture)) {
            texture->Unload();
        }
    }
    // Slots 0 to 2 are the make-up layers, so this leaves face, skin and eyes.
    for (const auto& texture : coming.subspan(kLayerCount)) {
        if (texture) {
            texture->Prefetch();
        }
    }
}

// Layers counts from 1, as 0 means no active layer in a look; Lipstick, 3, becomes slot 2.
std::size_t IndexOf(MakeupLayerController::Layers layer) {
    return static_cast<std::size_t>(layer) - 1;
}

std::array<bool, kLayerCount> FlagsOf(std::span<const MakeupLayerController::Layers> layers) {
    std::array<bool, kLayerCount> flags{};
    for (const MakeupLayerController::Layers layer : layers) {
        flags.at(IndexOf(layer)) = true;
    }
    return flags;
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
    // Nothing of the previous client may carry over. With _shown emptied, the face is laid
    // together again even if the same pictures are drawn twice running.
    _isPainting = false;
    _prepared.clear();
    _shown = {};

    skinMaterial->SetTexture("_MainTex", skin);
    eyeMaterial->SetTexture("_MainTex", eyes);

    // As _isPainting is false, this shows the bare face. SetActiveLayer then finds that look
    // already shown, and goes on to fill the grids for the eye shade.
    KeepPaintedLayers({});
    SetActiveLayer(Layers::Eyeshade);
    return {faceIndex, faceIndex == makeupPicker->afroSkinIndex};
}

void MakeupLayerController::PrepareLayer(Layers layer, std::span<const Layers> enabledLayers) {
    Prepare(LookOf(FlagsOf(enabledLayers), static_cast<int>(layer)));
}

void MakeupLayerController::PrepareKeptLayers(std::span<const Layers> layers) {
    // A layer whose painting has begun stays in the look through its mask, just as ShowLayers will
    // ask for it. A look that differed here would not be found in _prepared.
    Prepare(LookOf(FlagsOf(layers), _isPainting ? _activeMakeupLayerIndex : 0));
}

MakeupFold::Look MakeupLayerController::LookOf(std::array<bool, kLayerCount> isEnabled, int active) const {
    MakeupFold::Look look{
        _makeupLayers.at(3), {_makeupLayers.at(0), _makeupLayers.at(1), _makeupLayers.at(2)}, isEnabled, active};
    // A layer that shows whole shows so through the mask too.
    if (active > 0 && isEnabled.at(static_cast<std::size_t>(active) - 1)) {
        // With eye shade both whole and active, 1 becomes 0, so the look equals the one that
        // merely keeps eye shade, and one fold serves both.
        look.active = 0;
    }
    return look;
}

void MakeupLayerController::Prepare(const MakeupFold::Look& look) {
    const bool isKnown =
        look == _shown || std::ranges::any_of(_prepared, [&](const auto& made) { return made.first == look; });
    if (!isKnown && look.face) {
        const MakeupFold& fold = _prepared.emplace_back(look, MakeupFold::Make(look)).second;
        engine::Texture::HandToDeviceAhead(fold.face);
        engine::Texture::HandToDeviceAhead(fold.paint);
    }
}

void MakeupLayerController::SwitchToLayer(Layers layer, std::span<const Layers> enabledLayers) {
    if (Contains(enabledLayers, layer)) {
        MyDebug::Log("[MakeupLayer] Can't mask already enabled layer");
        return;
    }
    // Must come before SetActiveLayer, because ShowLayers leaves the active layer out until
    // painting has begun.
    _isPainting = true;
    // Shown once, with the new layer active: the look that its stage prepared. Shown with the layer before, it would
    // be laid together on the spot, for nothing.
    _isEnabled = FlagsOf(enabledLayers);
    SetActiveLayer(layer);
}

void MakeupLayerController::KeepPaintedLayers(std::span<const Layers> layers) {
    _isEnabled = FlagsOf(layers);
    ShowLayers();
}

void MakeupLayerController::ShowLayers() {
    static constexpr std::array<const char*, kLayerCount> kSwitches{"_EyeshadeEnabled", "_EyelinerEnabled",
                                                                    "_LipstickEnabled"};
    for (std::size_t index = 0; index < kSwitches.size(); ++index) {
        materialToPaintOn->SetInt(kSwitches.at(index), _isEnabled.at(index) ? 1 : 0);
    }
    const MakeupFold::Look look = LookOf(_isEnabled, _isPainting ? _activeMakeupLayerIndex : 0);
    materialToPaintOn->SetInt("_ActiveLayer", look.active);
    // An unchanged look keeps its textures, and with them the mask painted so far; a new fold
    // would bring an empty one.
    if (look == _shown || !look.face) {
        return;
    }
    Prepare(look);
    // This always finds an entry: _shown and a missing face are ruled out above, so Prepare has
    // either met the look in _prepared or added it.
    const auto made = std::ranges::find(_prepared, look, &decltype(_prepared)::value_type::first);
    // A copy, because the entry is erased below.
    const MakeupFold fold = made->second;
    // Only what the face shows stays on the device: the layers and the face's own picture reach it laid together.
    if (fold.face != look.face) {
        look.face->Unload();
    }
    materialToPaintOn->SetTexture("_MainTex", fold.face);
    materialToPaintOn->SetTexture("_PaintTex", fold.paint);
    Canvas::PaintInto(fold.paint);
    _shown = look;
    _prepared.erase(made);
}

// Starts the measuring afresh, with the active layer's coloured pixels in one grid and no painted
// spots in the other. It must follow a change of the active layer, or progress would be measured
// against the layer before.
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
