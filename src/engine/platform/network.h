#pragma once

#include <memory>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

/// What everything that opens a socket agrees on: which hosts may be reached, and whether an answer is awaited.
class Network final : public Service<Network> {
public:
    /// A request counts as in flight for as long as a copy of its ticket lives.
    using Ticket = std::shared_ptr<const void>;

    explicit Network(bool isLoopbackOnly) : _isLoopbackOnly(isLoopbackOnly) {}

    static bool IsLoopback(std::string_view host);
    static bool IsLoopbackOnly() { return Current()._isLoopbackOnly; }
    /// False for every host while the phone is offline, and for all but loopback in a run that is kept to it.
    static bool MayReach(std::string_view host);

    static Ticket BeginRequest() { return Current()._tickets; }
    /// A host on a virtual clock keeps to real time while this holds.
    static bool IsRequestInFlight() { return Current()._tickets.use_count() > 1; }

private:
    bool _isLoopbackOnly;
    Ticket _tickets = std::make_shared<char>();
};

}  // namespace engine
