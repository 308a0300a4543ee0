#include "desktop/host/window_loop.h"

#include <thread>

#include <SDL.h>

#include "desktop/host/window.h"
#include "desktop/host/window_input.h"
#include "desktop/launch/allocator.h"
#include "desktop/phone/phone.h"
#include "engine/application/application.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

using engine::Application;

/// A signal that reaches another thread does not end the wait for events, so the wait must end by itself.
constexpr int kLongestWaitMilliseconds = 500;
constexpr int kUsualFrameRate = 60;

std::optional<bool> HidesWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return false;
        default:
            return std::nullopt;
    }
}

}  // namespace

WindowLoop::WindowLoop(Window& window, Phone& phone)
    : _window(window), _phone(phone), _sceneName(engine::Scene::Name()) {}

void WindowLoop::RunFrame() {
    _window.BeginFrame();
    Application::Current().RunFrame();
    _window.ShowFrame();
    if (engine::Scene::Name() != _sceneName) {
        // The scene before has left holes in the heap.
        _sceneName = engine::Scene::Name();
        ReleaseFreeMemory();
    }
}

void WindowLoop::RunToTheEnd() {
    while (!Application::Current().IsQuitRequested()) {
        SDL_Event event;
        if (_isHidden ? SDL_WaitEventTimeout(&event, kLongestWaitMilliseconds) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!_isHidden) {
            RunFrame();
            SleepUntilNextFrame();
        }
    }
    _phone.Close();
}

void WindowLoop::Handle(const SDL_Event& event) {
    // SDL also turns SIGINT and SIGTERM into this event.
    if (event.type == SDL_QUIT) {
        Application::RequestQuit();
    } else if (event.type != SDL_WINDOWEVENT) {
        QueueInput(event, _window);
    } else if (const std::optional<bool> hides = HidesWindow(event.window); hides && *hides != _isHidden) {
        _isHidden = *hides;
        _phone.SetInBackground(_isHidden);
    }
}

void WindowLoop::SleepUntilNextFrame() {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kUsualFrameRate;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // After a slow frame, start afresh: hurrying to catch up would only stutter.
    _nextFrame = std::max(_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace desktop
