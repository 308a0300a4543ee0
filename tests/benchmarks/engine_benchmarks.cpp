/*
 * Times one engine frame in a busy scene and counts the allocations that the stepping thread makes
 * in it.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/allocation_count.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

class Sleeper final : public Component {
public:
    // A billion seconds is over 31 years, so the routine stays suspended throughout.
    static Routine Sleep() { co_await WaitSeconds(1e9); }
};

void BusyFrame(benchmark::State& state) {
    test::HeadlessEngine engine;
    // All 2000 objects carry the component, but only the first 200 also have a waiting routine and
    // an endless tween.
    for (int i = 0; i < 2000; ++i) {
        auto& sleeper = Scene::Create("Object").Add<Sleeper>();
        if (i < 200) {
            sleeper.Start(Sleeper::Sleep());
            tween::Move(sleeper.GetTransform(), kUp, 1.0f).LoopForever();
        }
    }
    // Run before the loop, so that the work of the first steps is neither timed nor counted.
    engine.Step(2);
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = test::AllocationCount();
        engine.Step();
        allocations += test::AllocationCount() - before;
    }
    // The sum over all iterations: 3 a frame over 1000 frames would show as 3000.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
