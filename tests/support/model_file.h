#pragma once

#include <cstdint>
#include <string>

namespace test {

/// A binary glTF file's bytes, with each joint that its first skinned primitive's vertices follow renumbered `joint`.
/// Nothing else changes, the lengths included, so the file still reads; a joint past the skin's is one that it lacks.
std::string WithJointsRenumbered(std::string model, std::uint8_t joint);
/// A binary glTF file's bytes, with the first corner of its first triangle one past the vertices of its primitive.
std::string WithCornerPastTheVertices(std::string model);

}  // namespace test
