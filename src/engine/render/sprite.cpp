/*
 * Loads a sprite from its texture's path, with the border read from a JSON file when there is one
 * and zero widths otherwise.
 */
#include "engine/render/sprite.h"

#include <filesystem>

#include "engine/assets/assets.h"

namespace engine {
namespace {

SpriteBorder ReadBorder(const std::string& path) {
    const DataNode file = Assets::ReadJson(path);
    file.AllowOnly({"border"});
    // The order is left, bottom, right, top: [4, 8, 4, 2] gives a bottom of 8 and a top of 2.
    const auto widths = file["border"].As<Vector4>();
    return {.left = widths[0], .bottom = widths[1], .right = widths[2], .top = widths[3]};
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.LoadWith([](const std::string& path) {
        const std::string borderPath = std::filesystem::path(path).replace_extension(".sprite.json").string();
        return std::make_shared<Sprite>(Assets::Load<Texture>(path),
                                        Assets::Exists(borderPath) ? ReadBorder(borderPath) : SpriteBorder{});
    });
}

}  // namespace engine
