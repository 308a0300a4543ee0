#pragma once

#include <cstdint>
#include <random>

#include "playtest/finger.h"

namespace playtest {

/// Does what no sensible player would. Its random numbers are its own, apart from the game's.
class Monkey {
public:
    Monkey(GameRun& run, Finger& finger, std::uint64_t seed) : _run(run), _finger(finger), _random(seed) {}

    /// Leaves the network as it found it.
    void Rampage(double seconds);

private:
    void DoSomething();
    engine::Vector2 Target();
    float Chance();

    GameRun& _run;
    Finger& _finger;
    std::mt19937_64 _random;
};

}  // namespace playtest
