#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "game/gameplay/tools/texture_grid.h"
#include "game/gameplay/tools/unique_randomizer.h"

namespace engine {
class Texture;
}

namespace game {

/// The settings asset with all faces and make-up. Nothing comes twice until its whole set has been seen.
class MakeupPicker {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;
    using Textures = std::vector<TexturePtr>;

    struct Face {
        TexturePtr face;
        TexturePtr skin;
        TexturePtr eyes;
        int index = 0;
    };

    struct Look {
        /// Eye shadow, eyeliner, lipstick, face, skin, eyes.
        std::array<TexturePtr, 6> textures;
        int faceIndex = 0;
    };

    static void Describe(engine::TypeBuilder<MakeupPicker>& type);

    Look GetRandomMakeUpLayers(bool isFantastic);
    TexturePtr EyeShade();
    TexturePtr EyeLiner();
    TexturePtr Lipstick();
    Face GetFaceAndSkinAndEyes(bool isFantastic);

    /// Each layer is decoded for this once, at the start, and never in the middle of a level.
    const ColouredPixels& ColouredPixelsOf(const TexturePtr& layer) const;

    Textures eyeShades;
    Textures eyeLiners;
    Textures lipsticks;
    // A face, its skin and its eyes share an index.
    Textures faces;
    Textures skins;
    Textures eyes;
    Textures fantasticFaces;
    Textures fantasticSkins;
    Textures fantasticEyes;
    /// The face whose pimples need the textures for dark skin.
    int afroSkinIndex = -1;

private:
    void CheckSets() const;
    void CheckPaintable(const Textures& layers, std::string_view setName) const;

    mutable std::map<TexturePtr, ColouredPixels> _colouredPixels;
    std::optional<UniqueRandomizer> eyeShadesRandomizer;
    std::optional<UniqueRandomizer> eyeLinersRandomizer;
    std::optional<UniqueRandomizer> lipsticksRandomizer;
    std::optional<UniqueRandomizer> facesRandomizer;
    std::optional<UniqueRandomizer> fantasticFacesRandomizer;
};

}  // namespace game
