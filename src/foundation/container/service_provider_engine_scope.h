#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/container/call_sites.h"

namespace foundation {

class ServiceProviderEngine;

/// Caches the scoped services that are resolved through it, and disposes of what it made, newest first. The root scope
/// does the same for singletons. A child's lock may be held while the root's is taken, never the other way round.
class ServiceProviderEngineScope final : public IServiceScope {
public:
    /// The root scope, which the engine owns.
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : _engine(engine) {}
    /// A child scope, which keeps the engine alive.
    explicit ServiceProviderEngineScope(std::shared_ptr<ServiceProviderEngine> engine)
        : _engine(*engine), _engineOfChild(std::move(engine)) {}
    ~ServiceProviderEngineScope() override;

    ServiceProviderEngine& Engine() const { return _engine; }

    IServiceContainer& ServiceContainer() const override;
    engine::Boxed GetService(const engine::Type& type) override;
    std::vector<engine::Boxed> GetServices(const engine::Type& type) override;
    /// An error from a service ends the disposal there.
    void Dispose() override;

    /// Creates under the scope's lock, so each service is made once however many threads ask.
    engine::Boxed GetOrCreate(const ScopedCallSite& site, const ICallSiteVisitor& resolver);
    void CaptureDisposable(const engine::Boxed& service);

private:
    void ThrowIfDisposed(const char* name) const;
    /// Disposed in the middle of a resolution: the root scope goes only with its container.
    const char* ResolvingName() const { return _engineOfChild ? "IServiceProvider" : "IServiceContainer"; }

    ServiceProviderEngine& _engine;
    std::shared_ptr<ServiceProviderEngine> _engineOfChild;
    std::recursive_mutex _mutex;
    std::atomic<bool> _disposed = false;
    std::vector<engine::Boxed> _disposables;
    std::unordered_map<const engine::Type*, engine::Boxed> ResolvedServices;
};

}  // namespace foundation
