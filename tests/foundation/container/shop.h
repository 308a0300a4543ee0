/*
 * Supplies the small services that the container tests register and request. A Lamp gives light
 * and heat, a Candle only light, and Hen and Egg each need the other, which makes a circle. The
 * default numbers differ, so a test can tell which part it received.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/container/fluent_descriptor.h"
#include "foundation/container/service_container.h"
#include "foundation/container/service_descriptor_extensions.h"
#include "foundation/container/service_provider_extension.h"

/// Services for the container's tests.
namespace shop {

struct ILight {
    virtual ~ILight() = default;
    int lumen = 800;
};

struct IHeat {
    virtual ~IHeat() = default;
    int watt = 60;
};

struct Lamp : ILight, IHeat {
    static void Describe(engine::TypeBuilder<Lamp>& type) { type.Base<ILight, IHeat>(); }
};

struct Candle : ILight {
    static void Describe(engine::TypeBuilder<Candle>& type) { type.Base<ILight>(); }
};

struct Egg;

struct Hen {
    static void Describe(engine::TypeBuilder<Hen>& type);
    explicit Hen(const std::shared_ptr<Egg>& /*egg*/) {}
};

struct Egg {
    static void Describe(engine::TypeBuilder<Egg>& type) { type.Constructor<std::shared_ptr<Hen>>(); }
    explicit Egg(const std::shared_ptr<Hen>& /*hen*/) {}
};

// Placed after Egg so that the type is complete when the builder's template is instantiated.
inline void Hen::Describe(engine::TypeBuilder<Hen>& type) {
    type.Constructor<std::shared_ptr<Egg>>();
}

template <class Error = engine::InvalidOperationError>
auto Raises(const std::string& text) {
    // The whole text must match, not just a part of it.
    return ::testing::ThrowsMessage<Error>(::testing::StrEq(text));
}

}  // namespace shop
