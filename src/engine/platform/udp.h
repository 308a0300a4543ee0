#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace engine {

struct UdpRequest {
    std::string host;
    /// A number, as text.
    std::string port;
    std::string datagram;
    /// For the answer; the host lookup takes as long as the system lets it.
    std::chrono::milliseconds timeout{};
};

/// Sends one datagram to the host's first IPv4 address and gives the one that comes back; none after any failure.
/// The lookup and the wait happen off the main thread.
Task<std::optional<std::string>> ExchangeDatagrams(UdpRequest request);

}  // namespace engine
