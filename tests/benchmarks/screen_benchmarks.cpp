#include <benchmark/benchmark.h>

#include "benchmarks/allocation_count.h"
#include "desktop/phone/phone.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "game/game_types.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/ui/ui_manager.h"
#include "support/headless_engine.h"

namespace game {
namespace {

void ReachMainMenu(test::HeadlessEngine& engine, desktop::Phone& phone) {
    RegisterGameTypes();
    engine.App().LoadFirstScene();
    while (engine::Scene::FindObject("Start") == nullptr) {
        if (const desktop::Dialog* dialog = phone.OpenDialog()) {
            phone.PressDialogButton(dialog->buttons.at(0).label.value());
        }
        engine.Step();
    }
}

/// A frame of one screen with coins in the air throughout. The interface is painted, but nothing is sent to a device.
void ScreenFrame(benchmark::State& state, void (*open)(UIManager& screens)) {
    test::HeadlessEngine engine;
    desktop::Phone phone;
    ReachMainMenu(engine, phone);
    open(*UIManager::Instance);
    engine.Pass(3.0);

    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        if (frame++ % 60 == 0) {
            Coins_Handler::Instance->AddMoney(100, 10);
        }
        engine.Step();
        engine::Interface::Current().LayOut();
        engine::Interface::Current().Draw();
    }
}

/// The main menu with the client seated, and nobody touching it.
void IdleFrame(benchmark::State& state) {
    test::HeadlessEngine engine;
    desktop::Phone phone;
    ReachMainMenu(engine, phone);
    engine.Pass(30.0);

    int allocatingFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = test::AllocationCount();
        engine.Step();
        allocatingFrames += test::AllocationCount() != before ? 1 : 0;
    }
    state.counters["framesThatAllocate"] = allocatingFrames;
}

/// The game starts only once in a process, so the number of frames cannot be found by trying.
void RunOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(3000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(IdleFrame)->Apply(RunOnce);
BENCHMARK_CAPTURE(ScreenFrame, MainMenu, [](UIManager&) {})->Apply(RunOnce);
BENCHMARK_CAPTURE(ScreenFrame, Settings, [](UIManager& screens) { screens.SettingsButtonPressed(); })->Apply(RunOnce);
BENCHMARK_CAPTURE(ScreenFrame, UpgradeRoom, [](UIManager& screens) { screens.UpgradeButtonPressed(); })->Apply(RunOnce);
BENCHMARK_CAPTURE(ScreenFrame, Win, [](UIManager& screens) { screens.ShowWinScreen(1, 4); })->Apply(RunOnce);

}  // namespace
}  // namespace game
