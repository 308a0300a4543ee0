#pragma once

#include <functional>
#include <string>

#include "playtest/monkey.h"
#include "playtest/player.h"

namespace playtest {

/// A line of a scenario makes no sense.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everyone whom a step may call on.
struct Cast {
    Cast(GameRun& gameRun, std::uint64_t seed) : run(gameRun), monkey(run, finger, seed) {}

    GameRun& run;
    Finger finger{run};
    Player player{run, finger};
    Monkey monkey;
};

using Step = std::function<void(Cast&)>;

/// Reads one line of a scenario; a blank line or a comment gives a step that does nothing. The steps are listed in
/// docs/playtest.md.
Step ParseStep(const std::string& line);

}  // namespace playtest
