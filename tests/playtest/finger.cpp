/*
 * Turns gestures into queued touch events and runs the frames in which the game sees them. Press,
 * MoveTo and Lift do the basic work, and the longer gestures are made of them. `_position`
 * remembers the last pixel, so that a lift happens where the finger was left.
 */
#include "playtest/finger.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace playtest {

using engine::Vector2;

Vector2 OnScreen(Vector2 fractions) {
    return fractions * Vector2(engine::Screen::Width(), engine::Screen::Height());
}

std::optional<Vector2> FindControl(std::string_view name) {
    std::optional<Vector2> frontmost;
    for (const engine::ReachableControl& control : engine::Interface::ReachableControls()) {
        // When several controls share the name, the last one listed wins.
        if (control.name == name) {
            frontmost = control.point;
        }
    }
    return frontmost;
}

void Finger::Press(Vector2 pixel) {
    // Ends a touch still going on, at the cost of one more frame.
    Lift();
    _isDown = true;
    _position = pixel;
    engine::Input::Current().QueueDown(pixel);
    _run.Frame();
}

void Finger::MoveTo(Vector2 pixel) {
    _position = pixel;
    engine::Input::Current().QueueMove(pixel);
    _run.Frame();
}

void Finger::Lift() {
    // A second lift queues nothing and lets no frame pass.
    if (std::exchange(_isDown, false)) {
        engine::Input::Current().QueueUp(_position);
        _run.Frame();
    }
}

void Finger::Touch(Vector2 pixel) {
    Press(pixel);
    _run.Frame();
    Lift();
}

void Finger::Stroke(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    // A tenth of a second makes 6 moves. Even zero seconds make one, so the stroke still reaches
    // `to`.
    const double frames = std::max(std::round(seconds / GameRun::kFrameSeconds), 1.0);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(engine::Lerp(from, to, static_cast<float>(frame / frames)));
    }
    Lift();
}

void Finger::Tap(const std::string& name) {
    // A control that is still sliding in would be gone from under the finger by the time it lifts.
    std::optional<Vector2> point;
    _run.Await("the control " + name, [&] {
        // Compares this look with the one a frame earlier, so at least one frame passes before the
        // tap.
        const std::optional<Vector2> before = std::exchange(point, FindControl(name));
        return before && point && glm::distance(*before, *point) < 1.0f;
    });
    Touch(point.value_or(_position));
}

}  // namespace playtest
