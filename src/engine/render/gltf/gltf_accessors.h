#pragma once

#include <cstdint>
#include <vector>

#include <tiny_gltf.h>

#include "engine/core/errors.h"
#include "engine/math/vector.h"

namespace engine::gltf {

inline void Require(bool holds, const char* problem) {
    if (!holds) {
        throw DataError(problem);
    }
}

/// The entry of one of the file's tables that `index`, taken from the file, names.
template <class T>
const T& Entry(const std::vector<T>& table, int index) {
    Require(index >= 0 && index < std::ssize(table), "an index in the file leads nowhere");
    return table[static_cast<std::size_t>(index)];
}

/// All the numbers of an accessor, whatever their stored type. Indices are exact up to 2^24.
std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessorIndex);

/// An accessor of scalars or vectors. What an element lacks is filled from (0, 0, 0, 1).
std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessorIndex);
/// An accessor of vertex numbers, each of which must name one of `vertexCount` vertices.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessorIndex, std::size_t vertexCount);

}  // namespace engine::gltf
