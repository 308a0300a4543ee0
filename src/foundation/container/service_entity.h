#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "foundation/container/call_sites.h"
#include "foundation/container/service_descriptor.h"

namespace foundation {

/// A registration as the container keeps it, with the call site that is worked out for it on first use.
class ServiceEntity final : public IServiceDescriptor {
public:
    explicit ServiceEntity(const IServiceDescriptor& descriptor) : IServiceDescriptor(descriptor) {}

    const engine::Boxed& StoredInstance() const { return _instance; }

    /// Null until one is set. Takes no lock.
    const ICallSite* CallSite() const { return _callSite.load(std::memory_order_acquire); }
    /// The first one that is set stays, and is the answer.
    const ICallSite& SetCallSite(CallSitePointer callSite);

    bool ContainsServiceAbstraction(const engine::Type& type) const { return !!TryGetServiceAbstraction(type); }
    /// The last binding to `type`.
    std::optional<ServiceBinding> TryGetServiceAbstraction(const engine::Type& type) const;
    /// As above, but its absence is an `InvalidCastError`.
    ServiceBinding GetServiceAbstraction(const engine::Type& type) const;

    bool EqualsTo(const IServiceDescriptor& descriptor) const;
    /// Throws for a registration that contradicts itself. Adding a service does not ask for this.
    void Validate() const;

private:
    [[noreturn]] void ThrowNotResolvableBy(const engine::Type& type) const;
    void ValidateInstance() const;

    std::once_flag _callSiteSet;
    CallSitePointer _ownedCallSite;
    std::atomic<const ICallSite*> _callSite = nullptr;
};

}  // namespace foundation
