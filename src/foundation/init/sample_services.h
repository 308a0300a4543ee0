#pragma once

#include "engine/scene/component.h"
#include "foundation/init/initialization_queue.h"

/// Shows how modules use the initialization queue and the global services.
namespace foundation::sample {

class IServiceA {
public:
    virtual ~IServiceA() = default;
    virtual void Test() = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;
    virtual void Test() = 0;
};

class ServiceA final : public IInitializable, public IServiceA, public std::enable_shared_from_this<ServiceA> {
public:
    static void Describe(engine::TypeBuilder<ServiceA>& type) { type.Base<IInitializable, IServiceA>(); }

    ServiceA();

    int Order() const override { return 10; }
    int ServiceId() const override { return 1; }
    void Register(IServiceContainer& container, const engine::Action& onErrorCallback) override;
    void Test() override;
};

class ServiceB final : public IInitializable, public IServiceB, public std::enable_shared_from_this<ServiceB> {
public:
    static void Describe(engine::TypeBuilder<ServiceB>& type) { type.Base<IInitializable, IServiceB>(); }

    ServiceB();

    int Order() const override { return 1; }
    int ServiceId() const override { return 2; }
    void Register(IServiceContainer& container, const engine::Action& onErrorCallback) override;
    void Test() override;
};

/// Stands for a replacement that is not finished: it refuses to register.
class ServiceAMock final : public IInitializable, public IServiceA {
public:
    static void Describe(engine::TypeBuilder<ServiceAMock>& type) { type.Base<IInitializable, IServiceA>(); }

    int Order() const override { return 10; }
    int ServiceId() const override { return 1; }
    void Register(IServiceContainer& container, const engine::Action& onErrorCallback) override;
    void Test() override;
};

/// Fills and runs the queue when it is created. No scene of the game has one.
class TestInitializationQueue final : public engine::Component {
private:
    void OnCreated() override;
    static void OnInitComplete();
};

}  // namespace foundation::sample
