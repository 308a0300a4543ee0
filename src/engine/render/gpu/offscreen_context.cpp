/*
 * Opens a surfaceless EGL display, makes a small off-window surface and an OpenGL ES 3 context on
 * it, and then creates the `Gpu`. Each step depends on the one before, and a failure throws.
 */
#include "engine/render/gpu/offscreen_context.h"

#include <array>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

void Require(bool holds) {
    if (!holds) {
        throw NotSupportedError("Cannot draw without a window: OpenGL ES 3.0 through EGL is needed (libgl1-mesa-dri)");
    }
}

// The context is released first, since one that is still current outlives eglTerminate.
void CloseDisplay(void* display) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    eglReleaseThread();
}

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    const std::array<EGLint, 13> wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, and then only the count tells.
    Require(eglChooseConfig(display, wanted.data(), &config, 1, &count) == EGL_TRUE && count == 1);
    return config;
}

}  // namespace

// If a later step throws, `_display` is already built and closes what was opened.
OffscreenContext::OffscreenContext(PixelSize screenSize)
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr), &CloseDisplay) {
    EGLDisplay display = _display.get();
    Require(eglInitialize(display, nullptr, nullptr) == EGL_TRUE);
    EGLConfig config = ChooseConfig(display);
    const std::array<EGLint, 5> size{EGL_WIDTH, screenSize.width, EGL_HEIGHT, screenSize.height, EGL_NONE};
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size.data());
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    Require(surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT);
    Require(eglMakeCurrent(display, surface, surface, context) == EGL_TRUE);
    // Last, because `Gpu` queries the current context. Declared after `_display`, it is also
    // destroyed before it.
    _gpu.emplace();
}

}  // namespace engine
