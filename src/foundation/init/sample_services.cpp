/*
 * Walks through the whole module cycle with log lines: the component fills the queue, the queue
 * creates and registers the modules, and the completion callback fetches them back by interface.
 */
#include "foundation/init/sample_services.h"

#include "foundation/init/services.h"
#include "foundation/logging/custom_debug.h"

namespace foundation::sample {

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::ctor");
}

void ServiceA::Register(IServiceContainer& container, const engine::Action& /*onErrorCallback*/) {
    CustomDebug::Log("ServiceA:: register");
    // Registers the very object that the queue created, not a second one. shared_from_this needs
    // an existing shared owner, which the queue holds while it calls Register.
    CreateService<ServiceA>(container, shared_from_this()).BindTo<IServiceA>().AsSingleton();
}

void ServiceA::Test() {
    CustomDebug::Log("ServiceA::Test");
}

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::ctor");
}

void ServiceB::Register(IServiceContainer& container, const engine::Action& /*onErrorCallback*/) {
    CustomDebug::Log("ServiceB:: register");
    CreateService<ServiceB>(container, shared_from_this()).BindTo<IServiceB>().AsSingleton();
}

void ServiceB::Test() {
    CustomDebug::Log("ServiceB::Test");
}

void ServiceAMock::Register(IServiceContainer& /*container*/, const engine::Action& /*onErrorCallback*/) {
    // The exception leaves the queue's Apply, so later modules do not register and neither
    // callback runs.
    throw engine::NotImplementedError();
}

void ServiceAMock::Test() {
    CustomDebug::Log("ServiceAMock::Test");
}

void TestInitializationQueue::OnCreated() {
    // ServiceB registers first although it is added second, because its order is 1 and that of
    // ServiceA is 10.
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .SetOnComplete(&OnInitComplete)
        .Apply();
}

void TestInitializationQueue::OnInitComplete() {
    // The check covers a service that the container does not supply.
    if (const auto a = Services::GetService<IServiceA>()) {
        a->Test();
    }
    if (const auto b = Services::GetService<IServiceB>()) {
        b->Test();
    }
}

}  // namespace foundation::sample
