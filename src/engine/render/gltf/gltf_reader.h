#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace engine {

/// Where a model's bytes came from: the asset, as errors name it, and its file.
struct GltfSource {
    std::string asset;
    std::filesystem::path file;
};

/// The file of an asset; none for one that is not in a file of its own.
std::optional<GltfSource> SourceOf(const std::string& asset);

/// Reads a binary glTF file's bytes. Throws `DataError` for one that is broken, or uses what the engine does not have.
/// Given the file that they came from, its meshes let go of their numbers until something shows them, and then read
/// them again from there.
Model ReadGltf(std::string_view bytes, std::optional<GltfSource> source = std::nullopt);

}  // namespace engine
