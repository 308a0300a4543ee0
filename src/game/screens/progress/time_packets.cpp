#include "game/screens/progress/time_packets.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr std::size_t kPacketSize = 48;
/// No leap warning, version 3, from a client.
constexpr char kRequestHeader = 0x1B;
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;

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
std::optional<int> UnixTimeIn(const std::optional<std::string>& answer) {
    if (!answer || answer->size() < kPacketSize) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    for (const char byte : answer->substr(kTransmitSecondsOffset, 4)) {
        seconds = seconds << 8 | static_cast<unsigned char>(byte);
    }
    return SaturatedSeconds(seconds - kSecondsFrom1900To1970);
}

}  // namespace game
