#pragma once

#include <memory>
#include <optional>

#include "engine/render/gpu/gpu.h"

struct SDL_Window;

namespace desktop {

/// The resizable window that stands for the phone's screen, with its graphics context. In a window of no phone's
/// proportions, the screen stands in the middle between bars. The application must exist first.
class Window {
public:
    /// Without a size, it is as tall as suits the desktop. Throws `NotSupportedError`, which says what to do, where
    /// there is no display or no OpenGL ES 3.0.
    explicit Window(std::optional<engine::PixelSize> size);

    /// Gives the engine's screen the size that the window has room for now.
    void BeginFrame();
    void ShowFrame();

    /// In the units of mouse events.
    engine::Vector2 Size() const;
    /// From those units, which start at the window's top left, to the screen's pixels.
    engine::Vector2 ToScreenPoint(engine::Vector2 windowPoint) const;

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void SetIcon();

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<engine::Gpu> _gpu;
    glm::ivec2 _pixels{1};
    glm::ivec2 _screenOrigin{};
};

}  // namespace desktop
