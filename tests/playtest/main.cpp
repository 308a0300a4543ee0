// Plays the real game from a scenario. See docs/playtest.md.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "desktop/launch/allocator.h"
#include "desktop/launch/launch_flags.h"
#include "playtest/steps.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

// For a run that failed on the way, as against input that could not be used.
constexpr int kFailedStatus = 1;

/// Hands over each line as it comes, and keeps in `place` which one that is.
void ForEachLine(std::istream& scenario, const std::string& name, std::string& place,
                 const std::function<void(const std::string&)>& take) {
    std::string line;
    for (int number = 1; std::getline(scenario, line); ++number) {
        // Set before the line is handed over, so that it still names the line if `take` throws.
        place = fmt::format("{}:{}: {}: ", name, number, line);
        take(line);
    }
    // All lines went through, so a later failure must not be blamed on the last one.
    place.clear();
}

void Play(const desktop::LaunchFlags& flags, bool drawsEveryFrame, const std::string& file, std::string& place) {
    // A slip in a file is found before the game starts.
    std::ifstream rehearsal(file);
    // The parsed steps are thrown away; what counts is that a bad line throws. Without a file the
    // stream does not open and the loop ends at once, so standard input is checked only as it is
    // played.
    ForEachLine(rehearsal, file, place, ParseStep);

    // Declared before the run, so the folder is still there while the game is taken down.
    const test::TemporaryFolder freshSave;
    const engine::ApplicationOptions options = flags.ToOptions({.dataFolder = freshSave.Path(), .seed = 1});
    GameRun run(options, drawsEveryFrame);
    run.Start();

    Cast cast(run, options.seed);
    std::ifstream scenario(file);
    // Each line is parsed and played before the next is read, so another program can feed steps in
    // while the game runs.
    ForEachLine(file.empty() ? std::cin : scenario, file.empty() ? "input" : file, place,
                [&](const std::string& line) { ParseStep(line)(cast); });
    // Reached only when every step succeeded.
    run.Close();
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    desktop::TuneAllocator();
    CLI::App commandLine("Plays Glamora from a scenario, without a window.");
    bool drawsEveryFrame = false;
    std::string file;
    commandLine.add_flag("--render", drawsEveryFrame, "Draw every frame");
    commandLine.add_option("scenario", file, "A file of steps; else they are read from standard input")
        ->check(CLI::ExistingFile);
    desktop::LaunchFlags flags;
    // A status means that the command line has settled the matter and nothing is to be played.
    if (const std::optional<int> status = flags.Parse(commandLine, argc, argv)) {
        return *status;
    }

    // Lives outside the `try`, so the handlers can still put it before the message.
    std::string place;
    const auto fail = [&](const std::exception& error, int status) {
        std::cerr << place << error.what() << '\n';
        return status;
    };
    // The narrower handlers have to come before the one for `std::exception`, which would
    // otherwise take their errors and return the wrong status. A `StepFailure` ends up in that
    // last one.
    try {
        playtest::Play(flags, drawsEveryFrame, file, place);
    } catch (const playtest::ScenarioError& error) {
        return fail(error, desktop::kBadInputStatus);
    } catch (const engine::AssetError& error) {
        return fail(error, desktop::kBadInputStatus);
    } catch (const std::exception& error) {
        return fail(error, playtest::kFailedStatus);
    }
}
