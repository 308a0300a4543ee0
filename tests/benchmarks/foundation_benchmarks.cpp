/*
 * Times looking up one singleton service by its interface in a container that holds 10 or 1000
 * registrations, to show whether the lookup slows as the container grows.
 */
#include <thread>

#include <benchmark/benchmark.h>

#include "foundation/container/service_container.h"
#include "foundation/container/service_descriptor_extensions.h"
#include "foundation/container/service_provider_extension.h"

namespace foundation {
namespace {

struct IClock {
    virtual ~IClock() = default;
};

struct WallClock : IClock {
    static void Describe(engine::TypeBuilder<WallClock>& type) { type.Base<IClock>(); }
};

void ResolveCachedSingleton(benchmark::State& state) {
    // The library's locks and counts are cheaper in a process that has never had a second thread.
    std::thread([] {}).join();

    // One fewer than the argument, as the clock is the last one: 10 gives 9 others. Their
    // addresses serve as service keys, so the vector is const and declared before the container,
    // which makes it outlive it.
    const std::vector<engine::Type> others(static_cast<std::size_t>(state.range(0) - 1));
    ServiceContainer container;
    AddSingletonService<WallClock, IClock>(container);
    for (const engine::Type& type : others) {
        container.AddService(ServiceDescriptor<>(ServiceLifetime::Singleton, &type, {{&type}}));
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(GetService<IClock>(container));
    }
}
BENCHMARK(ResolveCachedSingleton)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace foundation
