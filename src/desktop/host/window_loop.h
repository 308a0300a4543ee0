#pragma once

#include <chrono>
#include <string>

union SDL_Event;

namespace desktop {

class Phone;
class Window;

/// Runs the application in a window, at its frame rate. While the window is minimised the game is in the background,
/// and nothing runs.
class WindowLoop {
public:
    WindowLoop(Window& window, Phone& phone);

    void RunFrame();
    /// Until the window is closed, SIGINT or SIGTERM arrives, or the game asks to quit. Then closes the phone.
    void RunToTheEnd();

private:
    void Handle(const SDL_Event& event);
    void SleepUntilNextFrame();

    Window& _window;
    Phone& _phone;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _isHidden = false;
    std::string _sceneName;
};

}  // namespace desktop
