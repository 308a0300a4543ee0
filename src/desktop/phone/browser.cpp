/*
 * Passes a web address to xdg-open as a separate process and returns without waiting for it.
 */
#include "desktop/phone/browser.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace desktop {

void OpenInBrowser(const std::string& url) {
    // Also keeps local paths, and text that xdg-open would take for an option, from reaching it.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        engine::Log::Warning("Only http and https addresses are opened");
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        // Without the address, which may carry the user's token.
        engine::Log::Warning("There is no browser to open the page in");
        return;
    }
    // Someone must collect the child's exit status, or it would remain as a zombie; a detached
    // thread does so without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace desktop
