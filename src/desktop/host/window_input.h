#pragma once

union SDL_Event;

namespace desktop {

class Window;

/// Hands a mouse, touch or key event to the engine's input. Any other is ignored.
void QueueInput(const SDL_Event& event, const Window& window);

}  // namespace desktop
