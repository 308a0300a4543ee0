/*
 * Decides from the host name and the device's online state whether a host may be reached.
 */
#include "engine/platform/network.h"

#include <string>

#include <arpa/inet.h>

#include "engine/platform/device.h"

namespace engine {

bool Network::IsLoopback(std::string_view host) {
    if (in_addr address{}; inet_pton(AF_INET, std::string(host).c_str(), &address) == 1) {
        // The first byte decides: 0x7F000005 shifted right by 24 bits leaves 127.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "::1" || host == "[::1]";
}

bool Network::MayReach(std::string_view host) {
    return Device::IsOnline() && (!IsLoopbackOnly() || IsLoopback(host));
}

}  // namespace engine
