/*
 * Times two uses of the saved preferences while they hold sixty values or more: reading one value,
 * and a frame that changes a value and saves.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/preferences.h"
#include "game/screens/progress/state_persister.h"
#include "support/headless_engine.h"

namespace game {
namespace {

void FillStore() {
    for (int i = 0; i < 60; ++i) {
        SecurePlayerPrefs::SetInt("value" + std::to_string(i), i);
    }
}

void ReadSavedValue(benchmark::State& state) {
    const test::HeadlessEngine engine;
    FillStore();
    StatePersister progress;
    progress.SetMoney(1234);
    for ([[maybe_unused]] auto iteration : state) {
        // Without this the compiler could drop a read whose result nobody uses.
        benchmark::DoNotOptimize(progress.Money());
    }
}
BENCHMARK(ReadSavedValue)->Unit(benchmark::kMicrosecond);

/// A frame that hands the store to the worker, which is still busy with the last one.
void FrameThatSaves(benchmark::State& state) {
    test::HeadlessEngine engine;
    FillStore();
    int money = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SecurePlayerPrefs::SetInt("money", ++money);
        SecurePlayerPrefs::Save();
        engine.Step();
    }
}
// Wall time also counts any waiting for another thread, which this thread's processor time would
// leave out.
BENCHMARK(FrameThatSaves)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

}  // namespace game
