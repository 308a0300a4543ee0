#include "game/gameplay/tools/makeup_fold.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/render/masked_texture.h"

namespace game {
namespace {

constexpr std::size_t kLipstick = 2;

/// A layer of another size than its face, texel by nearest texel of its picture at each of the face's levels. Art is
/// made at the face's size, and only then does the face look as before.
MakeupFold::Levels Fitted(const MakeupFold::Levels& layer, const MakeupFold::Levels& face) {
    MakeupFold::Levels fitted;
    const engine::Bitmap& picture = layer.front();
    for (const engine::Bitmap& level : face) {
        engine::Bitmap& out = fitted.emplace_back(level.Size());
        for (int y = 0; y < level.Height(); ++y) {
            for (int x = 0; x < level.Width(); ++x) {
                out.At(x, y) = picture.At(x * picture.Width() / level.Width(), y * picture.Height() / level.Height());
            }
        }
    }
    return fitted;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

MakeupFold MakeupFold::Make(const Look& look) {
    if (look.active == 0 && std::ranges::none_of(look.isWhole, std::identity{})) {
        // The face's own picture will do; its alpha is 1, as no lipstick shows.
        return {look.face, nullptr};
    }
    engine::Texture::LevelsReading face = look.face->LevelsReader();
    std::array<engine::Texture::LevelsReading, 3> layers;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (look.isWhole.at(index) || look.active == static_cast<int>(index) + 1) {
            layers.at(index) = look.layers.at(index)->LevelsReader();
        }
    }
    std::promise<Levels> faceLevels;
    std::promise<std::vector<engine::MaskedTexture::Colour>> paintLevels;
    std::future<Levels> laidFace = faceLevels.get_future();
    std::future<std::vector<engine::MaskedTexture::Colour>> laidPaint = paintLevels.get_future();
    // Only readers go to the other thread, so that no texture can end there, away from the graphics context. It is let
    // go of, so that a look given up before it is laid costs the frame that drops it no wait.
    std::thread([face = std::move(face), layers = std::move(layers), isWhole = look.isWhole, active = look.active,
                 faceLevels = std::move(faceLevels), paintLevels = std::move(paintLevels)]() mutable {
        try {
            std::array<std::shared_ptr<const Levels>, 3> read;
            std::array<const Levels*, 3> layerLevels{};
            for (std::size_t index = 0; index < layers.size(); ++index) {
                if (layers.at(index)) {
                    read.at(index) = layers.at(index)();
                    layerLevels.at(index) = read.at(index).get();
                }
            }
            auto [faceLaid, paintLaid] = Lay(*face(), layerLevels, isWhole, active);
            paintLevels.set_value(engine::MaskedTexture::KeptColour(std::move(paintLaid)));
            faceLevels.set_value(std::move(faceLaid));
        } catch (...) {
            paintLevels.set_exception(std::current_exception());
            faceLevels.set_exception(std::current_exception());
        }
    }).detach();
    const engine::PixelSize size = look.face->Size();
    return {engine::Texture::FromLevels(size, std::move(laidFace)),
            look.active == 0 ? nullptr : std::make_shared<engine::MaskedTexture>(size, std::move(laidPaint))};
}

std::array<MakeupFold::Levels, 2> MakeupFold::Lay(const Levels& face, const std::array<const Levels*, 3>& givenLayers,
                                                  std::array<bool, 3> isWhole, int active) {
    // Each layer that shows, fitted to the face where it is of another size.
    std::array<Levels, 3> fitted;
    std::array<const Levels*, 3> layers{};
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Levels* given = givenLayers.at(index);
        if ((isWhole.at(index) || active == static_cast<int>(index) + 1) && given != nullptr) {
            const bool fits = given->size() == face.size() && given->front().Size() == face.front().Size();
            layers.at(index) = fits ? given : &(fitted.at(index) = Fitted(*given, face));
        }
    }
    std::array<Levels, 2> laid;
    auto& [faceOut, paintOut] = laid;
    for (std::size_t level = 0; level < face.size(); ++level) {
        const engine::Bitmap& below = face.at(level);
        engine::Bitmap& faceLevel = faceOut.emplace_back(below.Size());
        engine::Bitmap* paintLevel = active > 0 ? &paintOut.emplace_back(below.Size()) : nullptr;
        for (std::size_t pixel = 0; pixel < below.Pixels().size(); ++pixel) {
            // As the shader laid them: colours as they are stored, each layer over what is below it.
            glm::vec3 colour = glm::vec3(below.Pixels()[pixel]) / 255.0f;
            glm::vec3 change(0.0f);
            float lipstick = 0.0f;
            for (std::size_t index = 0; index < layers.size(); ++index) {
                const bool isActive = active == static_cast<int>(index) + 1;
                if (layers.at(index) == nullptr) {
                    continue;
                }
                const glm::vec4 texel = glm::vec4(layers.at(index)->at(level).Pixels()[pixel]) / 255.0f;
                if (isActive) {
                    // Over what lies below, the painted share p of this layer adds p times this, and what lies
                    // above thins that as it thins all below it.
                    change = glm::vec3(texel) - colour * texel.a;
                    lipstick = index == kLipstick ? texel.a : lipstick;
                } else {
                    colour = colour * (1.0f - texel.a) + glm::vec3(texel);
                    change *= 1.0f - texel.a;
                    lipstick = index == kLipstick ? texel.a : lipstick;
                }
            }
            faceLevel.Pixels()[pixel] = {ToByte(colour.r * 255.0f), ToByte(colour.g * 255.0f),
                                         ToByte(colour.b * 255.0f), ToByte((1.0f - lipstick) * 255.0f)};
            if (paintLevel) {
                const glm::vec3 stored = static_cast<float>(kNoChange) + change * kChangeScale;
                paintLevel->Pixels()[pixel] = {ToByte(stored.r), ToByte(stored.g), ToByte(stored.b), 0};
            }
        }
    }
    return laid;
}

}  // namespace game
