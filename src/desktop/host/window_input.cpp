/*
 * Translates SDL's mouse, touch and key events into calls that queue them on the engine's current
 * Input. QueueInput chooses the handler by event type, and pointer positions pass through
 * Window::ToScreenPoint on the way, so they depend on the window's last measured layout.
 */
#include "desktop/host/window_input.h"

#include <SDL.h>

#include "desktop/host/window.h"
#include "engine/input/input.h"

namespace desktop {
namespace {

using engine::Input;
using engine::Key;
using engine::Vector2;

// The right button is queued as a key press, without a position or a release. Buttons other than
// left and right are dropped.
void QueueMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const Vector2 point = window.ToScreenPoint({event.x, event.y});
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) {
        if (isDown) {
            Input::Current().QueueKeyDown(Key::RightMouseButton);
        }
    } else if (event.button == SDL_BUTTON_LEFT) {
        isDown ? Input::Current().QueueDown(point) : Input::Current().QueueUp(point);
    }
}

// SDL gives a touch as fractions of the window, so it is scaled to mouse units first, which
// ToScreenPoint expects. The finger number keeps the low 16 bits of SDL's id and adds 1, so it is
// never 0.
void QueueTouch(const SDL_TouchFingerEvent& event, const Window& window) {
    const Vector2 point = window.ToScreenPoint(Vector2(event.x, event.y) * window.Size());
    // Finger 0 is the mouse.
    const int finger = 1 + static_cast<std::uint16_t>(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        Input::Current().QueueDown(point, finger);
    } else if (event.type == SDL_FINGERUP) {
        Input::Current().QueueUp(point, finger);
    } else {
        Input::Current().QueueMove(point, finger);
    }
}

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on Key listing its letters in a row, as SDL does: SDLK_c is 2 past SDLK_a, which
        // gives Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}

}  // namespace

void QueueInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::Current().QueueMove(window.ToScreenPoint({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            QueueMouseButton(event.button, window);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            QueueTouch(event.tfinger, window);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated events; only the first is queued.
            if (const std::optional<Key> key = ToKey(event.key.keysym.sym); key && event.key.repeat == 0) {
                Input::Current().QueueKeyDown(*key);
            }
            break;
        default:
            break;
    }
}

}  // namespace desktop
