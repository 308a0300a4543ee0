#include "engine/render/gltf/gltf_accessors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

namespace engine::gltf {
namespace {

std::size_t Width(const tinygltf::Accessor& accessor) {
    const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    Require(width > 0, "an accessor has an unknown type");
    return static_cast<std::size_t>(width);
}

/// Hands each of `count` elements of `kWidth` numbers to `take`, as an array of the stored type.
template <class Stored, std::size_t kWidth, class Take>
void EachOfWidth(const unsigned char* element, std::size_t stride, std::size_t count, float scale, Take& take) {
    std::array<Stored, kWidth> stored{};
    for (std::size_t i = 0; i < count; ++i, element += stride) {
        std::memcpy(stored.data(), element, sizeof(stored));
        take(i, stored, scale);
    }
}

/// Hands each element of an accessor to `take`, as its numbers in the stored type, with the scale that makes them
/// floats; the accessor is checked to lie within its buffer first.
template <class Stored, class Take>
void EachAs(const tinygltf::Model& file, const tinygltf::Accessor& accessor, Take& take) {
    const tinygltf::BufferView& view = Entry(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = Entry(file.buffers, view.buffer).data;
    const std::size_t width = Width(accessor);
    const std::size_t elementSize = width * sizeof(Stored);
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    // Each number is bounded by itself first, so that their sum cannot wrap round.
    Require(accessor.count > 0 && std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size() &&
                view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + elementSize <= bytes.size(),
            "an accessor reaches beyond its buffer");

    const float scale = accessor.normalized ? 1.0f / static_cast<float>(std::numeric_limits<Stored>::max()) : 1.0f;
    const unsigned char* first = bytes.data() + view.byteOffset + accessor.byteOffset;
    // Of a width known here, so that the loops over an element's numbers unroll.
    switch (width) {
        case 1:
            return EachOfWidth<Stored, 1>(first, stride, accessor.count, scale, take);
        case 2:
            return EachOfWidth<Stored, 2>(first, stride, accessor.count, scale, take);
        case 3:
            return EachOfWidth<Stored, 3>(first, stride, accessor.count, scale, take);
        case 4:
            return EachOfWidth<Stored, 4>(first, stride, accessor.count, scale, take);
        case 9:
            return EachOfWidth<Stored, 9>(first, stride, accessor.count, scale, take);
        case 16:
            return EachOfWidth<Stored, 16>(first, stride, accessor.count, scale, take);
        default:
            throw DataError("an accessor has an unknown type");
    }
}

/// `EachAs` for the accessor's own stored type.
template <class Take>
void Each(const tinygltf::Model& file, const tinygltf::Accessor& accessor, Take take) {
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return EachAs<float>(file, accessor, take);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return EachAs<std::uint8_t>(file, accessor, take);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return EachAs<std::uint16_t>(file, accessor, take);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return EachAs<std::uint32_t>(file, accessor, take);
        default:
            throw DataError("accessors of signed integers are not supported");
    }
}

}  // namespace

std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessorIndex) {
    const tinygltf::Accessor& accessor = Entry(file.accessors, accessorIndex);
    // Each output is made as the first element comes, once the accessor is known to fit in its buffer.
    std::vector<float> numbers;
    Each(file, accessor, [&](std::size_t i, const auto& stored, float scale) {
        if (i == 0) {
            numbers.resize(accessor.count * stored.size());
        }
        for (std::size_t k = 0; k < stored.size(); ++k) {
            numbers[i * stored.size() + k] = static_cast<float>(stored[k]) * scale;
        }
    });
    return numbers;
}

std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessorIndex) {
    const tinygltf::Accessor& accessor = Entry(file.accessors, accessorIndex);
    Require(Width(accessor) <= 4, "an accessor holds matrices where vectors are wanted");
    std::vector<Vector4> vectors;
    Each(file, accessor, [&](std::size_t i, const auto& stored, float scale) {
        // Wider ones were turned away above.
        if constexpr (std::tuple_size_v<std::decay_t<decltype(stored)>> <= 4) {
            if (i == 0) {
                vectors.assign(accessor.count, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
            }
            for (std::size_t k = 0; k < stored.size(); ++k) {
                vectors[i][static_cast<int>(k)] = static_cast<float>(stored[k]) * scale;
            }
        }
    });
    return vectors;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessorIndex, std::size_t vertexCount) {
    const tinygltf::Accessor& accessor = Entry(file.accessors, accessorIndex);
    std::vector<std::uint32_t> indices;
    Each(file, accessor, [&](std::size_t i, const auto& stored, float /*scale*/) {
        using Stored = typename std::decay_t<decltype(stored)>::value_type;
        if (i == 0) {
            indices.resize(accessor.count * stored.size());
        }
        for (std::size_t k = 0; k < stored.size(); ++k) {
            const Stored index = stored[k];
            if constexpr (std::is_floating_point_v<Stored>) {
                Require(index >= 0 && index < static_cast<float>(vertexCount), "a triangle lacks a vertex");
            } else {
                Require(index < vertexCount, "a triangle lacks a vertex");
            }
            indices[i * stored.size() + k] = static_cast<std::uint32_t>(index);
        }
    });
    return indices;
}

}  // namespace engine::gltf
