/*
 * Registers services in a container and checks what is resolved, refused or removed. A descriptor
 * joins an implementation type, its bindings, a lifetime and perhaps a factory or an instance; the
 * builder from CreateService gathers these and reaches the container only when it is applied or
 * given a lifetime by a closing call such as AsSingleton. The error texts are compared as written,
 * type names included.
 */
#include "foundation/container/service_entity.h"
#include "foundation/container/shop.h"

namespace foundation {
namespace {

using namespace shop;
using engine::TypeOf;
using enum ServiceLifetime;
using ::testing::ElementsAre;

constexpr auto kExclusive = ServiceBindingOptions::Exclusive;

std::shared_ptr<Lamp> MakeLamp(IServiceProvider& /*provider*/) {
    return std::make_shared<Lamp>();
}

struct Registration : ::testing::Test {
    ServiceContainer container;
    const std::vector<ServiceBinding> light{ServiceBinding::To<ILight>()};
};

TEST_F(Registration, TheLastBoundWinsAndEachBaseGetsItsOwnPointer) {
    AddSingletonService<Candle, ILight>(container);
    const auto candle = GetRequiredService<ILight>(container);
    CreateService<Lamp>(container).BindTo<ILight>().BindTo<IHeat>().AsSingleton();

    const auto lamp = std::dynamic_pointer_cast<Lamp>(GetService<ILight>(container));
    // Lamp has several bases, and a pointer to one may differ from a pointer to another. The
    // container must hand out the address of the IHeat part of the very lamp it gave as ILight.
    EXPECT_EQ(GetService<IHeat>(container).get(), static_cast<IHeat*>(lamp.get()));
    EXPECT_THAT(GetRequiredServices<ILight>(container), ElementsAre(candle, lamp));
    EXPECT_EQ(GetRequiredServices(container, TypeOf<ILight>()).size(), 2u);
    // A service counts once however many bindings it has: with Candle alone the count is 4, as in
    // the test of refusals, and Lamp with its two bindings makes it 5.
    EXPECT_EQ(container.Count(), 5);
}

TEST_F(Registration, AnUnknownServiceIsNoneUnlessRequired) {
    EXPECT_FALSE(GetService<ILight>(container) || GetServices<ILight>(container));
    const auto raises = Raises("There is no service of type 'shop.ILight'.");
    EXPECT_THAT([&] { GetRequiredService<ILight>(container); }, raises);
    EXPECT_THAT([&] { GetRequiredServices<ILight>(container); }, raises);
}

TEST_F(Registration, RefusalsLeaveTheRegistryAsItWas) {
    AddSingletonService<Candle, ILight>(container);
    EXPECT_THAT(([&] { AddScopedService<Candle, Candle>(container); }),
                Raises("Unable to add a new service of type 'shop.Candle'. The service container already contains a "
                       "service with the same type."));
    EXPECT_THAT(
        [&] { CreateService<Lamp>(container).BindTo<IHeat>().BindTo<ILight>(kExclusive).Apply(); },
        Raises("Unable to make an exclusive binding between a service of type 'shop.Lamp' and a service "
               "abstraction of type 'shop.ILight' because the abstraction is already reserved by other services."));
    EXPECT_THROW(CreateService(container).SetImplementationFactory(&MakeLamp).Apply(), engine::ArgumentNullError);
    EXPECT_FALSE(GetService<IHeat>(container));
    EXPECT_EQ(container.Count(), 4);

    // Exclusiveness works both ways: it is refused where others are bound already, and once
    // granted it keeps later services out.
    AddSingletonService<IHeat, IHeat>(container, kExclusive);
    EXPECT_THAT(
        ([&] { AddSingletonService<Lamp, IHeat>(container); }),
        Raises("Unable to make a binding between a service of type 'shop.Lamp' and a service abstraction of type "
               "'shop.IHeat' because the abstraction is already reserved by another service and marked as exclusive."));
    EXPECT_THAT([] { ServiceContainer({.Mode = ServiceContainerMode{7}}); }, Raises<engine::NotSupportedError>("Mode"));
}

TEST_F(Registration, OnlyAnEqualDescriptorRemovesAndTheCachedSingletonStays) {
    AddSingletonService<Lamp, ILight>(container, &MakeLamp);
    const auto first = GetService<ILight>(container);

    // The three refused descriptors differ from the registered one in one point each: the factory,
    // the lifetime and the bindings. The fourth is equal in all of them.
    EXPECT_FALSE(container.RemoveService(ServiceDescriptor<Lamp>(Singleton, light)));
    EXPECT_FALSE(container.RemoveService(ServiceDescriptor<Lamp>(Scoped, light, &MakeLamp)));
    EXPECT_FALSE(container.RemoveService(ServiceDescriptor<Lamp>(Singleton, {}, &MakeLamp)));
    EXPECT_TRUE(container.RemoveService(ServiceDescriptor<Lamp>(Singleton, light, &MakeLamp)));
    EXPECT_FALSE(GetService<ILight>(container));

    AddSingletonService<Lamp, ILight>(container, kExclusive);
    // The second registration names no factory, yet it yields the object made by the first. The
    // cached singleton outlives the removal of its service, so adding a type again does not give a
    // fresh instance.
    EXPECT_EQ(GetService<ILight>(container), first);
}

TEST_F(Registration, AnInstanceIsAlwaysItselfAndUntypedGoesByItsRunTimeType) {
    // The untyped descriptor finds Lamp from the object behind an IHeat pointer, for which the
    // type must be registered. The typed one keeps to IHeat as given.
    engine::TypeRegistry::Add<Lamp>();
    const std::shared_ptr<IHeat> lamp = std::make_shared<Lamp>();
    EXPECT_EQ(ServiceDescriptor<>(lamp, light).ImplementationType(), &TypeOf<Lamp>());
    EXPECT_EQ(ServiceDescriptor<IHeat>(lamp, light).ImplementationType(), &TypeOf<IHeat>());

    // Even as a transient service, a given instance is returned itself and never made anew.
    CreateService(container, lamp).BindTo<ILight>().AsTransient();
    EXPECT_EQ(GetService<ILight>(container), std::dynamic_pointer_cast<ILight>(lamp));
}

TEST_F(Registration, ValidationNamesEachContradiction) {
    const auto lamp = std::make_shared<Lamp>();
    // A new builder for each call, so that no case inherits what another has set. None is applied,
    // so the container stays as it was.
    const auto asLamp = [&] { return CreateService(container, TypeOf<Lamp>()).BindTo<ILight>(); };
    const std::pair<IServiceDescriptor, const char*> cases[] = {
        {CreateService(container), "Missing argument: ImplementationType"},
        {CreateService(container, TypeOf<Lamp>()), "Bindings is null or empty."},
        {asLamp().SetImplementationInstance(std::make_shared<Candle>()),
         "A service type 'shop.Lamp' is not assignable from service implementation type 'shop.Candle'."},
        {asLamp().SetImplementationInstance(lamp).SetImplementationFactory(&MakeLamp),
         "Ambiguous between ImplementationInstance and ImplementationFactory."},
        {asLamp().SetImplementationInstance(lamp).SetLifetime(Scoped),
         "A service implementation defined by ImplementationInstance can only be a singleton."},
        {asLamp().SetImplementationType<IDisposable>(),
         "Cannot instantiate implementation type 'foundation.IDisposable'."},
        {asLamp().BindTo<Candle>(),
         "A service of type 'shop.Lamp' cannot be resolved by type 'shop.Candle'. Ensure the service of type "
         "'shop.Lamp' "
         "inherits all required abstractions."},
    };
    for (const auto& [descriptor, text] : cases) {
        EXPECT_THAT([&] { ServiceEntity(descriptor).Validate(); }, Raises<engine::Error>(text));
    }
    // The plain builder passes, which shows that the errors above come from what each case adds to
    // it.
    ServiceEntity(asLamp()).Validate();
}

}  // namespace
}  // namespace foundation
