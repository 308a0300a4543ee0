#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "game/gameplay/flow/levels_settings.h"
#include "game/gameplay/tools/makeup_fold.h"
#include "game/gameplay/tools/makeup_picker.h"
#include "game/gameplay/tools/texture_grid.h"

namespace engine {
class Material;
}

namespace game {

/// The settings asset that puts a client's textures on the face, chooses the layer being painted, and measures how
/// much of it the brush has passed over.
class MakeupLayerController {
public:
    enum class Layers { Eyeshade = 1, Eyeliner, Lipstick };
    static constexpr std::size_t kLayerCount = 3;

    struct GeneratedFace {
        int faceIndex = 0;
        bool isAfro = false;
    };

    static void Describe(engine::TypeBuilder<MakeupLayerController>& type);

    GeneratedFace GenerateMakeUp(CharType charType);
    /// Starts laying the face together as the stage of `layer` will show it after `enabledLayers`, on another thread,
    /// so that the stage can begin without waiting for it.
    void PrepareLayer(Layers layer, std::span<const Layers> enabledLayers);
    /// The same for a stage that shows `layers` whole and paints none.
    void PrepareKeptLayers(std::span<const Layers> layers);
    /// Shows `layer` through the mask, and `enabledLayers` whole.
    void SwitchToLayer(Layers layer, std::span<const Layers> enabledLayers);
    /// Shows exactly these layers whole, whatever becomes of the mask.
    void KeepPaintedLayers(std::span<const Layers> layers);
    void UpdateTextureGrids();
    /// Notes a painted spot, and gives the painted share of the active layer.
    float UpdateProgress(float u, float v);

    const TextureGrid& MakeupGrid() const { return _makeupGrid; }
    const TextureGrid& MaskGrid() const { return _maskGrid; }

    std::shared_ptr<MakeupPicker> makeupPicker;

private:
    void SetActiveLayer(Layers layer);
    /// Puts on the face what is to be seen: the enabled layers, and the active one once painting has begun.
    void ShowLayers();
    MakeupFold::Look LookOf(std::array<bool, kLayerCount> isEnabled, int active) const;
    void Prepare(const MakeupFold::Look& look);

    std::shared_ptr<engine::Material> materialToPaintOn;
    std::shared_ptr<engine::Material> skinMaterial;
    std::shared_ptr<engine::Material> eyeMaterial;
    int textureGridSize = 1;

    std::array<MakeupPicker::TexturePtr, 6> _makeupLayers;
    int _activeMakeupLayerIndex = 1;
    std::array<bool, kLayerCount> _isEnabled{};  // Eye shade, eyeliner, lipstick.
    bool _isPainting = false;
    TextureGrid _makeupGrid{1};
    TextureGrid _maskGrid{1};
    /// Faces being laid together for the stages to come.
    std::vector<std::pair<MakeupFold::Look, MakeupFold>> _prepared;
    MakeupFold::Look _shown;
};

}  // namespace game
