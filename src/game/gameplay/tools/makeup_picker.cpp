/*
 * Draws a random face and make-up for each client, and keeps the coloured pixels of the layers for
 * measuring progress. The data is checked first: the face lists must match in length, and each
 * layer must have something to paint, which also fills the pixel cache. Each kind of picture then
 * has its own randomizer, so drawing one does not use up another.
 */
#include "game/gameplay/tools/makeup_picker.h"

#include <future>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/render/texture.h"

namespace game {
namespace {

// The randomizer is made at the first draw, when the set has been filled, and keeps the size it
// had then. The set must not shrink afterwards, or an index could run past its end.
std::size_t Draw(std::optional<UniqueRandomizer>& randomizer, const MakeupPicker::Textures& set) {
    if (!randomizer) {
        randomizer.emplace(static_cast<int>(set.size()));
    }
    return static_cast<std::size_t>(randomizer->GetUniqueRandomIndex());
}

}  // namespace

void MakeupPicker::Describe(engine::TypeBuilder<MakeupPicker>& type) {
    type.Field("eyeShades", &MakeupPicker::eyeShades).Required();
    type.Field("eyeLiners", &MakeupPicker::eyeLiners).Required();
    type.Field("lipsticks", &MakeupPicker::lipsticks).Required();
    type.Field("faces", &MakeupPicker::faces).Required();
    type.Field("skins", &MakeupPicker::skins);
    type.Field("eyes", &MakeupPicker::eyes);
    type.Field("fantasticFaces", &MakeupPicker::fantasticFaces).Required();
    type.Field("fantasticSkins", &MakeupPicker::fantasticSkins);
    type.Field("fantasticEyes", &MakeupPicker::fantasticEyes);
    type.Field("afroSkinIndex", &MakeupPicker::afroSkinIndex);
    type.Check(&MakeupPicker::CheckSets);
}

void MakeupPicker::CheckSets() const {
    // One index reads all three lists unchecked: with 5 faces and 4 skins, face 4 would read past
    // the end of the skins.
    if (skins.size() != faces.size() || eyes.size() != faces.size()) {
        throw engine::DataError("faces, skins and eyes must be lists of the same length");
    }
    if (fantasticSkins.size() != fantasticFaces.size() || fantasticEyes.size() != fantasticFaces.size()) {
        throw engine::DataError("fantasticFaces, fantasticSkins and fantasticEyes must be lists of the same length");
    }
    CheckPaintable(eyeShades, "eyeShades");
    CheckPaintable(eyeLiners, "eyeLiners");
    CheckPaintable(lipsticks, "lipsticks");
}

void MakeupPicker::CheckPaintable(const Textures& layers, std::string_view setName) const {
    // One after another, the pictures would take half of the time that the game needs to start.
    std::map<TexturePtr, std::future<ColouredPixels>> decoding;
    for (const TexturePtr& layer : layers) {
        if (layer && !_colouredPixels.contains(layer)) {
            decoding[layer] = std::async(std::launch::async, [&layer] { return ColouredPixels(*layer); });
        }
    }
    // The workers only decode; the cache is filled on this thread alone, so it needs no lock. An
    // exception thrown while decoding comes out of get().
    for (auto& [layer, pixels] : decoding) {
        _colouredPixels.emplace(layer, pixels.get());
    }

    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The null test must come first, as ColouredPixelsOf dereferences the layer.
        if (!layers[i] || ColouredPixelsOf(layers[i]).runs.empty()) {
            throw engine::DataError(
                fmt::format("{}[{}] has no coloured pixel, so its stage could never end", setName, i));
        }
    }
}

// Decodes only if the layer is not in the map yet, so a known one costs a lookup. The layer must
// not be null. The reference outlasts later insertions, since a std::map does not move its
// elements.
const ColouredPixels& MakeupPicker::ColouredPixelsOf(const TexturePtr& layer) const {
    return _colouredPixels.try_emplace(layer, *layer).first->second;
}

MakeupPicker::Look MakeupPicker::GetRandomMakeUpLayers(bool isFantastic) {
    const std::array makeup{EyeShade(), EyeLiner(), Lipstick()};
    const Face face = GetFaceAndSkinAndEyes(isFantastic);
    // The order is a contract: the layer controller reads the slots by position, with the face at
    // 3.
    return {{makeup[0], makeup[1], makeup[2], face.face, face.skin, face.eyes}, face.index};
}

MakeupPicker::TexturePtr MakeupPicker::EyeShade() {
    return eyeShades[Draw(eyeShadesRandomizer, eyeShades)];
}

MakeupPicker::TexturePtr MakeupPicker::EyeLiner() {
    return eyeLiners[Draw(eyeLinersRandomizer, eyeLiners)];
}

MakeupPicker::TexturePtr MakeupPicker::Lipstick() {
    return lipsticks[Draw(lipsticksRandomizer, lipsticks)];
}

// The index counts within the list that was drawn from, fantastic or ordinary, so the same number
// can mean two different faces.
MakeupPicker::Face MakeupPicker::GetFaceAndSkinAndEyes(bool isFantastic) {
    if (isFantastic) {
        const std::size_t i = Draw(fantasticFacesRandomizer, fantasticFaces);
        return {fantasticFaces[i], fantasticSkins[i], fantasticEyes[i], static_cast<int>(i)};
    }
    const std::size_t i = Draw(facesRandomizer, faces);
    return {faces[i], skins[i], eyes[i], static_cast<int>(i)};
}

}  // namespace game
