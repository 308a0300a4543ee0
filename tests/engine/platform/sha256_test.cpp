/*
 * Hashes known messages cut into differing pieces and compares the digests in hex.
 */
#include "engine/platform/sha256.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Hex(const Sha256::Value& value) {
    std::string text;
    for (const std::byte byte : value) {
        // Two digits for each byte, so that 5 becomes "05" and the digits after it keep their
        // places.
        text += fmt::format("{:02x}", static_cast<unsigned>(byte));
    }
    return text;
}

TEST(Sha256, GivesTheStandardDigestWhicheverPiecesTheBytesComeIn) {
    const std::string million(1'000'000, 'a');
    // No pieces at all make the empty message, and "a", "", "bc" must give the digest of "abc",
    // which also shows that an empty piece changes nothing.
    for (const auto& [pieces, digest] : {
             std::pair{std::vector<std::string_view>{},
                       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             {{"abc"}, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             {{"a", "", "bc"}, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             {{million}, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         }) {
        Sha256 sha;
        for (const std::string_view piece : pieces) {
            sha.Add(std::as_bytes(std::span(piece)));
        }
        EXPECT_EQ(Hex(sha.Finish()), digest) << pieces.size() << " pieces";
    }
}

}  // namespace
}  // namespace engine
