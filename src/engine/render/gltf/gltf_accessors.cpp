#include "engine/render/gltf/gltf_accessors.h"

#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

std::size_t Width(const tinygltf::Accessor& accessor) {
    const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    Require(width > 0, "an accessor has an unknown type");
    return static_cast<std::size_t>(width);
}

template <class Stored>
std::vector<float> ReadAs(const tinygltf::Model& file, const tinygltf::Accessor& accessor) {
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
    const unsigned char* element = bytes.data() + view.byteOffset + accessor.byteOffset;
    std::vector<float> numbers(accessor.count * width);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        for (std::size_t k = 0; k < width; ++k) {
            Stored stored{};
            std::memcpy(&stored, element + i * stride + k * sizeof(Stored), sizeof(Stored));
            numbers[i * width + k] = static_cast<float>(stored) * scale;
        }
    }
    return numbers;
}

}  // namespace

std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessorIndex) {
    const tinygltf::Accessor& accessor = Entry(file.accessors, accessorIndex);
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<float>(file, accessor);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadAs<std::uint8_t>(file, accessor);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<std::uint16_t>(file, accessor);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAs<std::uint32_t>(file, accessor);
        default:
            throw DataError("accessors of signed integers are not supported");
    }
}

std::vector<Vector4> ReadVectors(const tinygltf::Model& file, int accessorIndex) {
    const std::vector<float> numbers = ReadNumbers(file, accessorIndex);
    const std::size_t width = Width(Entry(file.accessors, accessorIndex));
    Require(width <= 4, "an accessor holds matrices where vectors are wanted");
    std::vector<Vector4> vectors(numbers.size() / width, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        std::memcpy(&vectors[i], &numbers[i * width], width * sizeof(float));
    }
    return vectors;
}

}  // namespace engine::gltf
