#pragma once

#include <span>
#include <string_view>

#include "playtest/beautician.h"

namespace playtest {

/// Finds the way through the game's screens by what can be pressed.
class Player {
public:
    Player(GameRun& run, Finger& finger) : _run(run), _finger(finger), _beautician(run, finger) {}

    /// Waits for a stage, and works it until Done is offered or until it has come that far.
    void Work(std::optional<float> untilProgress);
    void RuinBrows();
    /// Until that many more levels are won and the next Start is offered, accepting dialogs and offers.
    void Play(int levels, bool isCareless);
    /// Enters the upgrade room, picks up the ripe coins, takes every upgrade on offer, and leaves.
    void Shop();

private:
    /// Presses the first of these that can be pressed.
    bool PressAny(std::span<const std::string_view> names);
    bool AnswerDialog();
    bool PickUpCoin();

    GameRun& _run;
    Finger& _finger;
    Beautician _beautician;
};

}  // namespace playtest
