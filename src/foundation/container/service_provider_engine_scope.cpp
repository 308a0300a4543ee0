/*
 * Keeps the services made through one scope and disposes of them with it. Requests go to the
 * engine, whose call sites come back to `GetOrCreate` for what is to be cached here. One recursive
 * lock covers creation, capture and disposal, so a service may ask its own scope for others while
 * it is being made.
 */
#include "foundation/container/service_provider_engine_scope.h"

#include "engine/core/guard.h"
#include "foundation/container/service_provider_engine.h"

namespace foundation {

using engine::Boxed;

ServiceProviderEngineScope::~ServiceProviderEngineScope() {
    // A destructor is `noexcept`, so an error from a service's `Dispose` would end the program if
    // it got out of here.
    engine::Guarded(nullptr, [this] { Dispose(); });
}

IServiceContainer& ServiceProviderEngineScope::ServiceContainer() const {
    return _engine;
}

Boxed ServiceProviderEngineScope::GetService(const engine::Type& type) {
    ThrowIfDisposed("IServiceProvider");
    return _engine.GetService(type, *this);
}

std::vector<Boxed> ServiceProviderEngineScope::GetServices(const engine::Type& type) {
    ThrowIfDisposed("IServiceProvider");
    return _engine.GetServices(type, *this);
}

void ServiceProviderEngineScope::Dispose() {
    const std::scoped_lock lock(_mutex);
    // A service may dispose of this scope again from its own `Dispose`; the recursive lock lets it
    // in and the flag sends it back.
    if (_disposed.exchange(true)) {
        return;
    }
    // Taken out first, so that the instances are let go of even when one of them throws.
    const auto cached = std::exchange(ResolvedServices, {});
    const std::vector<Boxed> captured = std::exchange(_disposables, {});
    // A scoped service is captured after those its making asked for. If A needs B, the vector
    // holds B, A, and A is disposed of while B still works.
    for (auto each = captured.rbegin(); each != captured.rend(); ++each) {
        if (IDisposable* disposable = UnboxService(*each).TryAs<IDisposable>()) {
            disposable->Dispose();
        }
    }
}

Boxed ServiceProviderEngineScope::GetOrCreate(const ScopedCallSite& site, const ICallSiteVisitor& resolver) {
    const std::scoped_lock lock(_mutex);
    // A null result is cached too, so it is found here and not made again. One that threw leaves
    // no entry, and the next request tries anew.
    if (const auto cached = ResolvedServices.find(site.CacheKey); cached != ResolvedServices.end()) {
        return cached->second;
    }
    // Another thread may have disposed of the scope since the request began.
    ThrowIfDisposed(ResolvingName());
    Boxed service = site.CallSite->Accept(resolver, *this);
    CaptureDisposable(service);
    return ResolvedServices[site.CacheKey] = std::move(service);
}

void ServiceProviderEngineScope::CaptureDisposable(const Boxed& service) {
    IDisposable* disposable = UnboxService(service).TryAs<IDisposable>();
    // The scope itself can be the service, and must not end up in its own list.
    if (disposable == nullptr || disposable == this) {
        return;
    }
    const std::scoped_lock lock(_mutex);
    // The list has already been emptied and nobody will go through it again, so the late service
    // is disposed of on the spot and the request fails.
    if (_disposed) {
        disposable->Dispose();
        ThrowIfDisposed(ResolvingName());
    }
    _disposables.push_back(service);
}

void ServiceProviderEngineScope::ThrowIfDisposed(const char* name) const {
    if (_disposed) {
        throw engine::ObjectDisposedError(name);
    }
}

}  // namespace foundation
