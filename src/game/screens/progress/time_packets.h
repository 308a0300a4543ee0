#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/udp.h"

// What is said to a time server, and what it answers.
namespace game {

/// The nearest value that a saved timestamp can hold.
int SaturatedSeconds(std::int64_t seconds);

/// `server` is "host" or "host:port".
engine::UdpRequest TimeRequest(const std::string& server, std::chrono::milliseconds timeout);

/// Unix seconds of the server's transmit time, from 1968 up to 2104. None for no answer, one that is too short, and
/// one whose transmit time is zero.
std::optional<std::int64_t> UnixTimeIn(const std::optional<std::string>& answer);

}  // namespace game
