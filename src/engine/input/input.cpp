/*
 * Turns queued events into the raw pointer state, and that into the state the game sees. Each
 * frame clears the one-frame flags, applies events until the primary pointer goes down or up, and
 * leaves the rest queued. Once the primary finger lifts, no other takes its place until the screen
 * is empty.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

int Input::TouchCount() {
    const Input& input = Current();
    return input._isBlocked ? 0 : static_cast<int>(input._fingers.size());
}

bool Input::KeyWentDown(Key key) {
    const Input& input = Current();
    return !input._isBlocked && input.RawKeyWentDown(key);
}

void Input::ResetAxes() {
    Input& input = Current();
    // With the game's hold cleared and no new press, the next frames do not pick the stroke up
    // again; it takes a fresh press.
    input._game = {.position = input._game.position};
    input._keysWentDown.reset();
}

void Input::BeginFrame(bool isBlocked) {
    _isBlocked = isBlocked;
    _raw = {.position = _raw.position, .isHeld = _raw.isHeld};
    _keysWentDown.reset();

    auto next = _queue.begin();
    // A tap queued as down and up takes two frames: the first stops after the down, the second
    // applies the up.
    while (next != _queue.end() && !_raw.wentDown && !_raw.wentUp) {
        Apply(*next++);
    }
    _queue.erase(_queue.begin(), next);

    // A stroke is the game's only if it began unblocked, and ends for the game when it is blocked.
    const bool wasHeld = _game.isHeld;
    // If input is unblocked in the middle of a stroke, both `wasHeld` and `wentDown` are false, so
    // the game does not see it.
    _game.isHeld = !isBlocked && _raw.isHeld && (wasHeld || _raw.wentDown);
    _game.wentDown = _game.isHeld && !wasHeld;
    _game.wentUp = wasHeld && !_game.isHeld;
    if (!isBlocked) {
        _game.position = _raw.position;
    }
}

void Input::Apply(const RawEvent& event) {
    switch (event.change) {
        case Change::Down:
            Press(event);
            break;
        case Change::Move:
            if (_fingers.empty() || IsPrimary(event.id)) {
                _raw.position = event.position;
            }
            break;
        case Change::Up:
            Release(event);
            break;
        case Change::Cancel:
            _fingers.clear();
            // The right side is built from the old state before it is assigned. With nothing held,
            // neither flag is set and the frame goes on taking events.
            _raw = {.position = _raw.position, .wentUp = _raw.isHeld, .wasCanceled = _raw.isHeld};
            break;
        case Change::KeyDown:
            _keysWentDown.set(static_cast<std::size_t>(event.id));
            break;
    }
}

void Input::Press(const RawEvent& event) {
    if (_fingers.empty()) {
        _primaryFinger = event.id;
        _raw = {.position = event.position, .isHeld = true, .wentDown = true};
    } else if (!_isMultiTouchEnabled || std::ranges::count(_fingers, event.id) > 0) {
        // A repeated press of a finger that is already down is dropped too, so each finger is
        // counted once.
        return;
    }
    _fingers.push_back(event.id);
}

void Input::Release(const RawEvent& event) {
    std::erase(_fingers, event.id);
    if (IsPrimary(event.id)) {
        _raw = {.position = event.position, .wentUp = true};
    }
}

}  // namespace engine
