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

/// None for no answer, and for one that is too short.
std::optional<int> UnixTimeIn(const std::optional<std::string>& answer);

}  // namespace game
