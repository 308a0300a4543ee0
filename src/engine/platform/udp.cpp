/*
 * Carries out one UDP question and answer on a detached thread and hands the outcome back through
 * the main loop. The caller gets its task at once: a host that is ruled out settles it on the
 * spot, otherwise the thread blocks in the lookup and the wait, then posts the answer. A failed
 * lookup, connect, send, wait or receive all end as the same empty optional.
 */
#include "engine/platform/udp.h"

#include <array>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/main_loop.h"
#include "engine/platform/network.h"

namespace engine {
namespace {

struct Socket {
    Socket() = default;
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    // When no socket can be had this is -1, and the connect that follows fails and gives none.
    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
};

std::optional<std::string> ExchangeBlocking(const UdpRequest& request) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(request.host.c_str(), request.port.c_str(), &hints, &found) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

    const Socket peer;
    pollfd answered{.fd = peer.descriptor, .events = POLLIN};
    // Connecting a datagram socket sends nothing; it fixes the peer, so that datagrams from other
    // senders are not taken for the answer. A poll of 0 means that the time ran out.
    if (connect(peer.descriptor, address->ai_addr, address->ai_addrlen) != 0 ||
        send(peer.descriptor, request.datagram.data(), request.datagram.size(), 0) < 0 ||
        poll(&answered, 1, static_cast<int>(request.timeout.count())) <= 0) {
        return std::nullopt;
    }

    std::array<char, 2048> buffer{};
    const ssize_t size = recv(peer.descriptor, buffer.data(), buffer.size(), 0);
    // A size of 0 is an empty datagram, and so still an answer.
    if (size < 0) {
        return std::nullopt;
    }
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace

Task<std::optional<std::string>> ExchangeDatagrams(UdpRequest request) {
    TaskSource<std::optional<std::string>> source;
    auto task = source.GetTask();
    if (!Network::MayReach(request.host)) {
        source.TrySetResult(std::nullopt);
        return task;
    }

    // Detached, because a lookup cannot be interrupted and must not hold up quitting.
    std::thread([request = std::move(request), source = std::move(source), ticket = Network::BeginRequest()]() mutable {
        MainLoop::Post([answer = ExchangeBlocking(request), source = std::move(source), ticket = std::move(ticket)] {
            source.TrySetResult(answer);
        });
    }).detach();
    return task;
}

}  // namespace engine
