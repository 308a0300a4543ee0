#include "foundation/container/service_container.h"

#include "engine/core/guard.h"
#include "foundation/container/service_provider_engine.h"

namespace foundation {

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options)
    : _engine(std::make_shared<ServiceProviderEngine>(options)) {
    _engine->AddBuiltInServices();
}

ServiceContainer::~ServiceContainer() {
    engine::Guarded(nullptr, [this] { Dispose(); });
    _engine->Release();
}

int ServiceContainer::Count() const {
    return _engine->Count();
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    _engine->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
    return _engine->RemoveService(descriptor);
}

engine::Boxed ServiceContainer::GetService(const engine::Type& type) {
    return _engine->GetService(type);
}

std::vector<engine::Boxed> ServiceContainer::GetServices(const engine::Type& type) {
    return _engine->GetServices(type);
}

std::unique_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return _engine->CreateScope();
}

void ServiceContainer::Dispose() {
    _engine->Dispose();
}

}  // namespace foundation
