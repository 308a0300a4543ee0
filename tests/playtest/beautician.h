#pragma once

#include <vector>

#include "game/gameplay/flow/levels_settings.h"
#include "playtest/finger.h"

namespace playtest {

/// Works the current stage as a person would: looks at what is left to do, and moves the finger there at a hand's
/// speed. Places are points in the world, seen from the front.
class Beautician {
public:
    Beautician(GameRun& run, Finger& finger) : _run(run), _finger(finger) {}

    /// Until the stage has come that far or, by default, until Done is offered. Returns early when the stage goes out
    /// of reach, as behind an ad.
    void Work(std::optional<float> untilProgress = std::nullopt);
    /// Scrubs the brows until most of their shape is gone.
    void RuinBrows();

private:
    static std::vector<engine::Vector2> PlacesLeft(game::MakeUpType stage);
    bool CanWork() const;
    void PressAt(engine::Vector2 place);
    void GlideTo(engine::Vector2 place);

    GameRun& _run;
    Finger& _finger;
    engine::Vector2 _place{};
};

}  // namespace playtest
