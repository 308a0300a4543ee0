/*
 * Changes numbers inside the bytes of a binary glTF model, to give a loader indices that its own
 * file does not bear out. Both functions parse the JSON chunk only to learn where the numbers lie,
 * going from primitive to accessor to buffer view, and then overwrite bytes in the binary chunk.
 */
#include "support/model_file.h"

#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace test {
namespace {

// A header of 12 bytes, then chunks of a length, a kind and their bytes: the text, then the binary.
constexpr std::size_t kHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;

// Gives the JSON and sets `binary` to where the binary chunk's data begins: after a text of 100
// bytes, that is 12 + 8 + 100 + 8 = 128. The length is copied in the machine's own byte order,
// which must be little-endian like the file's.
nlohmann::json TextOf(const std::string& model, std::size_t& binary) {
    std::uint32_t textLength = 0;
    std::memcpy(&textLength, model.data() + kHeader, sizeof(textLength));
    binary = kHeader + kChunkHeader + textLength + kChunkHeader;
    return nlohmann::json::parse(model.substr(kHeader + kChunkHeader, textLength));
}

}  // namespace

std::string WithCornerPastTheVertices(std::string model) {
    std::size_t binary = 0;
    const auto text = TextOf(model, binary);
    const auto& primitive = text["meshes"][0]["primitives"][0];
    const auto& indices = text["accessors"][primitive["indices"].get<std::size_t>()];
    const auto& view = text["bufferViews"][indices["bufferView"].get<std::size_t>()];
    // Vertices are numbered from 0, so the count itself is the first number that names none.
    const std::uint64_t vertexCount =
        text["accessors"][primitive["attributes"]["POSITION"].get<std::size_t>()]["count"];
    const int type = indices["componentType"];
    const std::size_t size = type == kUnsignedByte ? 1 : type == kUnsignedShort ? 2 : type == kUnsignedInt ? 4 : 0;
    // The count must fit the index type. 255 vertices pass with byte indices; 256 do not, as 256
    // >> 8 is 1, and cut to its low byte it would name vertex 0.
    if (size == 0 || vertexCount >> (8 * size) != 0) {
        throw std::invalid_argument("the first triangle's corners cannot name a vertex past the others");
    }
    // Little-endian, so the low bytes come first.
    std::memcpy(model.data() + binary + view.value("byteOffset", 0u) + indices.value("byteOffset", 0u), &vertexCount,
                size);
    return model;
}

std::string WithJointsRenumbered(std::string model, std::uint8_t joint) {
    std::size_t binary = 0;
    const auto text = TextOf(model, binary);
    for (const auto& mesh : text["meshes"]) {
        for (const auto& primitive : mesh["primitives"]) {
            if (!primitive["attributes"].contains("JOINTS_0")) {
                continue;
            }
            const auto& accessor = text["accessors"][primitive["attributes"]["JOINTS_0"].get<std::size_t>()];
            const auto& view = text["bufferViews"][accessor["bufferView"].get<std::size_t>()];
            const int type = accessor["componentType"];
            const std::size_t size = type == kUnsignedByte ? 1 : type == kUnsignedShort ? 2 : 0;
            if (size == 0) {
                throw std::invalid_argument("joints are numbered in bytes or shorts");
            }
            // Without a `byteStride` the joints are packed, four to a vertex: 4 bytes apart for
            // byte joints, 8 for shorts. In an interleaved view the stride steps over the other
            // attributes, which stay untouched.
            const std::size_t stride = view.value("byteStride", 4 * size);
            const std::size_t first = binary + view.value("byteOffset", 0u) + accessor.value("byteOffset", 0u);
            for (std::size_t vertex = 0; vertex < accessor["count"].get<std::size_t>(); ++vertex) {
                for (std::size_t slot = 0; slot < 4; ++slot) {
                    // Little-endian, so the low byte comes first, and the high byte of a short is zero.
                    char* number = model.data() + first + vertex * stride + slot * size;
                    std::memset(number, 0, size);
                    *number = static_cast<char>(joint);
                }
            }
            return model;
        }
    }
    // Reached only when no primitive of any mesh has joints, so a caller never gets back an
    // unchanged model unawares.
    throw std::invalid_argument("the model has no skin");
}

}  // namespace test
