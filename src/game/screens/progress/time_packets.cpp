#include "game/screens/progress/time_packets.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr std::size_t kPacketSize = 48;
/// No leap warning, version 3, from a client.
constexpr char kRequestHeader = 0x1B;
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::size_t kTransmitFractionOffset = 44;
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
/// The seconds field counts eras of 2^32 seconds; the second era began on 7 February 2036.
constexpr std::int64_t kSecondsPerEra = std::int64_t{1} << 32;
constexpr std::uint32_t kTopBit = 0x8000'0000;

std::uint32_t BigEndianAt(const std::string& packet, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(packet[i]);
    }
    return value;
}

}  // namespace

int SaturatedSeconds(std::int64_t seconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

engine::UdpRequest TimeRequest(const std::string& server, std::chrono::milliseconds timeout) {
    const std::size_t colon = server.find(':');
    std::string packet(kPacketSize, '\0');
    packet.front() = kRequestHeader;
    return {
        .host = server.substr(0, colon),
        .port = colon == std::string::npos ? "123" : server.substr(colon + 1),
        .datagram = std::move(packet),
        .timeout = timeout,
    };
}

/// The fraction that follows the seconds never adds up to another one.
std::optional<std::int64_t> UnixTimeIn(const std::optional<std::string>& answer) {
    if (!answer || answer->size() < kPacketSize) {
        return std::nullopt;
    }
    const std::uint32_t seconds = BigEndianAt(*answer, kTransmitSecondsOffset);
    // A server that does not know the time sends none.
    if (seconds == 0 && BigEndianAt(*answer, kTransmitFractionOffset) == 0) {
        return std::nullopt;
    }
    // A value with the top bit clear lies in the second era, so that an answer from 1968 up to 2104 is read right.
    const std::int64_t era = (seconds & kTopBit) != 0 ? 0 : 1;
    return era * kSecondsPerEra + seconds - kSecondsFrom1900To1970;
}

}  // namespace game
