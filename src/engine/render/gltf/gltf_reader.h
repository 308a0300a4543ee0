#pragma once

#include <string_view>

#include "engine/render/model.h"

namespace engine {

/// Reads a binary glTF file's bytes. Throws `DataError` for one that is broken, or uses what the engine does not have.
Model ReadGltf(std::string_view bytes);

}  // namespace engine
