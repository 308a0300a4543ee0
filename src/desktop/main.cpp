/*
 * Starts the game in a window. main parses the flags and hands them to Play, which builds the
 * application, the window and the phone, shows a first frame, loads the rest and then stays in the
 * loop until the end. Play's locals are destroyed in reverse order, so the application outlives
 * the window and the phone.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "desktop/host/console.h"
#include "desktop/host/window.h"
#include "desktop/host/window_loop.h"
#include "desktop/launch/allocator.h"
#include "desktop/launch/launch_flags.h"
#include "desktop/phone/phone.h"
#include "engine/core/log.h"
#include "game/game_types.h"

namespace desktop {
namespace {

// A relative XDG_DATA_HOME is ignored, as the XDG specification demands. With no HOME either, the
// folder lies under the working directory.
std::filesystem::path UsualDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "glamora";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/glamora";
}

void Play(const LaunchFlags& flags) {
    if (!flags.isDevelopmentBuild) {
        QuietenConsole();
    }
    game::RegisterGameTypes();
    const engine::ApplicationOptions defaults{
        .dataFolder = UsualDataFolder(),
        .seed = std::random_device()(),
        .drawsEveryFrame = true,
        .hasSound = true,
        .isLoopbackOnly = false,
    };
    const engine::SystemClock clock;
    engine::Application application(flags.ToOptions(defaults), clock);
    // Takes its title from the project settings and its icon from the assets, hence after the
    // application.
    Window window(flags.size);
    Phone phone({.opensBrowser = true, .adMode = AdMode::Player});
    game::RunLoadTimeHooks();
    application.LoadFirstScene();

    // Notes the current scene's name when built, so it comes after the first scene has loaded;
    // otherwise that load would count as a change of scene.
    WindowLoop loop(window, phone);
    // The player has the boot screen to look at while the rest is read.
    loop.RunFrame();
    engine::Log::Info("First frame shown");
    application.LoadAllContent();
    ReleaseFreeMemory();
    loop.RunToTheEnd();
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    desktop::TuneAllocator();
    CLI::App commandLine("Glamora, a makeover game. Play it with the mouse or a finger.", "glamora");
    commandLine.set_version_flag("--version", "Glamora " GLAMORA_VERSION);
    desktop::LaunchFlags flags;
    // A status of 0, as after the help, ends the program too.
    if (const std::optional<int> status = flags.Parse(commandLine, argc, argv)) {
        return *status;
    }
    try {
        desktop::Play(flags);
    } catch (const engine::Error& error) {
        std::cerr << error.what() << '\n';
        return desktop::kBadInputStatus;
    }
}
