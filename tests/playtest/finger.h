#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"
#include "playtest/game_run.h"

namespace playtest {

/// The screen pixel at these fractions of the screen, from the bottom left.
engine::Vector2 OnScreen(engine::Vector2 fractions);

/// Where a touch would reach the control of that name now.
std::optional<engine::Vector2> FindControl(std::string_view name);

/// The player's one finger. Each operation lets the frames pass that it takes.
class Finger {
public:
    explicit Finger(GameRun& run) : _run(run) {}

    bool IsDown() const { return _isDown; }
    engine::Vector2 Position() const { return _position; }

    void Press(engine::Vector2 pixel);
    void MoveTo(engine::Vector2 pixel);
    void Lift();

    void Touch(engine::Vector2 pixel);
    void Stroke(engine::Vector2 from, engine::Vector2 to, double seconds);
    /// Waits until the control can be pressed.
    void Tap(const std::string& name);

private:
    GameRun& _run;
    engine::Vector2 _position{};
    bool _isDown = false;
};

}  // namespace playtest
