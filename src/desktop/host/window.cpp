/*
 * Opens an OpenGL ES 3.0 window through SDL and fits the engine's screen into it. Construction
 * goes step by step: the video subsystem, the window, its context, and then the Gpu, which needs
 * that context. BeginFrame measures the window anew and stores _pixels and _screenOrigin;
 * ToScreenPoint reads both, so pointer positions follow the layout of the latest BeginFrame.
 */
#include "desktop/host/window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/project_settings.h"
#include "engine/render/texture.h"

namespace desktop {
namespace {

using engine::PixelSize;
using engine::Vector2;

// Widths per height. The game's views are composed for this range.
constexpr float kNarrowest = 0.4f;
constexpr float kWidest = 0.75f;
constexpr float kUsual = 9.0f / 16.0f;

constexpr int kUsualHeight = 960;
constexpr engine::Color kBarColor{0.14f, 0.07f, 0.15f};

int Scaled(int length, float factor) {
    return engine::RoundToInt(static_cast<float>(length) * factor);
}

// With 1080 usable rows, 0.9 of them is 972, which the cap lowers to 960, for a window of 540x960.
// With 800 rows it is 405x720. SDL's video subsystem must be running, or the fallback height is
// used.
PixelSize SizeThatFitsTheDesktop() {
    SDL_Rect room{};
    // The rest is for the title bar, and for panels that the desktop does not own up to.
    const int height = SDL_GetDisplayUsableBounds(0, &room) == 0 ? Scaled(room.h, 0.9f) : kUsualHeight;
    const int chosen = std::min(height, kUsualHeight);
    return {Scaled(chosen, kUsual), chosen};
}

// SDL reads these attributes when it creates the window, so they have to be set first. Gives null
// on failure, which the constructor checks for by way of the context.
SDL_Window* OpenWindow(PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The cameras draw into a texture, which has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(engine::ProjectSettings::Get().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Finding no display, SDL falls back on a driver that shows nothing. That will do only if it was asked for.
bool ShowsWindows() {
    // The name is null until a driver has started, and a string_view cannot be made from null. So
    // this may run only after SDL_InitSubSystem has succeeded, which the || in the constructor
    // ensures.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // Without this, SDL would also report each touch as a mouse event, and a tap would be queued
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !ShowsWindows()) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine::NotSupportedError(
            "There is no display. Start the game from a graphical desktop, or set DISPLAY or WAYLAND_DISPLAY; "
            "on a machine without a screen, use xvfb-run.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::optional<PixelSize> size)
    : _window(OpenWindow(size.value_or(SizeThatFitsTheDesktop())), &SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, &SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null too, so this one check covers both.
    if (!_context) {
        throw engine::NotSupportedError(fmt::format(
            "Cannot open a window with OpenGL ES 3.0 ({}). Install a graphics driver, such as libgl1-mesa-dri.",
            SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    _gpu.emplace();
    SetIcon();
    // Needs _gpu, and gives the engine's screen its size before the first frame is run.
    BeginFrame();
}

void Window::BeginFrame() {
    SDL_GL_GetDrawableSize(_window.get(), &_pixels.x, &_pixels.y);
    // A drawable of 1600x900 is too wide: the screen becomes 675x900 (900 * 0.75) with its origin
    // at (462, 0). One of 400x1200 is too tall: the screen becomes 400x1000 (400 / 0.4) at (0,
    // 100). In between, the screen fills the window.
    const glm::ivec2 screen(std::min(_pixels.x, Scaled(_pixels.y, kWidest)),
                            std::min(_pixels.y, Scaled(_pixels.x, 1.0f / kNarrowest)));
    engine::Screen::Current().Resize({screen.x, screen.y});
    _screenOrigin = (_pixels - screen) / 2;
    _gpu->SetScreenOrigin(_screenOrigin);
    // The bars are painted every frame, because the back buffer's contents are undefined after a
    // swap.
    if (screen != _pixels) {
        _gpu->TargetScreen();
        _gpu->Clear(kBarColor);
    }
}

void Window::ShowFrame() {
    SDL_GL_SwapWindow(_window.get());
}

Vector2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, because ToScreenPoint divides by it.
    return glm::max(size, 1);
}

// Goes by fractions, since mouse units and pixels differ on a high-density display. With a window
// of 800x450 units, 1600x900 pixels and the origin at (462, 0), the point (400, 0) is the fraction
// (0.5, 0), flipped to (0.5, 1), and ends as (338, 900). A point on a bar falls outside the
// screen's range.
Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    const Vector2 fraction = windowPoint / Size();
    return Vector2(fraction.x, 1.0f - fraction.y) * Vector2(_pixels) - Vector2(_screenOrigin);
}

void Window::SetIcon() {
    // The surface below borrows these pixels without copying them, so the bitmap is declared first
    // and outlives it.
    engine::Bitmap icon =
        engine::Assets::Load<engine::Texture>("textures/ui/window_icon.png")->ReadPixels().UpsideDown();
    const int rowBytes = icon.Width() * static_cast<int>(sizeof(engine::Pixel));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32, rowBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

}  // namespace desktop
