#pragma once

#include <optional>
#include <string>

#include "engine/application/application.h"

namespace CLI {
class App;
}

namespace desktop {

/// The exit status for a bad command line or a broken asset.
inline constexpr int kBadInputStatus = 2;

/// The flags that the game and the playtest runner share. Each has defaults of its own for those not given.
struct LaunchFlags {
    /// Adds these flags to those that `commandLine` has, and reads the arguments. Gives an exit status when the
    /// program is to end at once: after the help, or after one line that names a bad flag.
    std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv);

    engine::ApplicationOptions ToOptions(const engine::ApplicationOptions& defaults) const;

    std::string dataFolder;
    std::string settingsFolder;
    std::optional<engine::PixelSize> size;
    std::optional<std::uint64_t> seed;
    bool isDevelopmentBuild = false;
};

}  // namespace desktop
