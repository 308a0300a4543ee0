/*
 * Reads the command line into the fields of LaunchFlags, and later lays those over a program's
 * default options. Parse binds the flags to this object's members; ToOptions is of use once Parse
 * has returned no status. A bad size or seed is thrown from inside the parser, so it is reported
 * in the same way as any other bad flag.
 */
#include "desktop/launch/launch_flags.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "foundation/extensions/number_text.h"

namespace desktop {
namespace {

engine::PixelSize ParseSize(const std::string& text) {
    const auto side = [](const std::string& digits) {
        // Text that is no number counts as 0, so the range check below refuses it too.
        const int pixels = foundation::ParseNumber<int>(digits).value_or(0);
        if (pixels < 16 || pixels > 8192) {
            throw CLI::ValidationError("--size", "expected WxH, each from 16 to 8192, as in 540x960");
        }
        return pixels;
    };
    // "540x960" has its cross at 3, which gives "540" and "960". The case without a cross is kept
    // apart because npos + 1 wraps to 0, and "540" would then pass as 540x540.
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross != std::string::npos ? text.substr(cross + 1) : "")};
}

std::uint64_t ParseSeed(const std::string& text) {
    const std::optional<std::uint64_t> seed = foundation::ParseNumber<std::uint64_t>(text);
    if (!seed) {
        throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
    }
    return *seed;
}

}  // namespace

// The parser keeps pointers to this object's members, so the object must stay in place for as long
// as `commandLine` may parse.
std::optional<int> LaunchFlags::Parse(CLI::App& commandLine, int argc, char** argv) {
    commandLine.add_option("--data-dir", dataFolder, "The folder for saved progress")->type_name("DIR");
    commandLine
        .add_option("--settings", settingsFolder, "A folder of files that override members of the settings assets")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen in pixels")
        ->type_name("WxH");
    commandLine
        .add_option_function<std::string>(
            "--seed", [this](const std::string& text) { seed = ParseSeed(text); }, "The start of the random numbers")
        ->type_name("N");
    commandLine.add_flag("--development", isDevelopmentBuild, "Run as a development build");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Success is itself a kind of ParseError, so it has to be caught first. Here exit() prints
        // the help or the version.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << '\n';
        return kBadInputStatus;
    }
    return std::nullopt;
}

engine::ApplicationOptions LaunchFlags::ToOptions(const engine::ApplicationOptions& defaults) const {
    engine::ApplicationOptions options = defaults;
    options.assetFolders = engine::Assets::InstalledFolders();
    options.settingsOverrides = settingsFolder;
    if (!dataFolder.empty()) {
        // Made absolute so that a later change of working directory cannot move the saved
        // progress.
        options.dataFolder = std::filesystem::absolute(dataFolder);
    }
    options.screenSize = size.value_or(defaults.screenSize);
    options.seed = seed.value_or(defaults.seed);
    // Unlike the size and the seed, this replaces the default even when the flag was not given.
    options.isDevelopmentBuild = isDevelopmentBuild;
    return options;
}

}  // namespace desktop
