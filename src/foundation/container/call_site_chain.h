#pragma once

#include <vector>

#include "engine/reflect/type.h"

namespace foundation {

/// The types whose constructors one thread is in the middle of choosing, outermost first.
class CallSiteChain {
public:
    /// An `InvalidOperationError` that spells out the circle when `type` is in the chain already.
    void Add(const engine::Type& type);
    void Remove(const engine::Type& type) { std::erase(_services, &type); }

private:
    std::vector<const engine::Type*> _services;
};

}  // namespace foundation
