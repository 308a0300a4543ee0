#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"

namespace engine {

class Bitmap;

struct ApplicationOptions {
    std::vector<std::filesystem::path> assetFolders;
    /// May be empty.
    std::filesystem::path settingsOverrides;
    std::filesystem::path dataFolder;
    PixelSize screenSize{540, 960};
    std::uint64_t seed = 0;
    bool isDevelopmentBuild = false;
    /// Needs a `Gpu`. Otherwise the screen is drawn only when the host asks; render textures work either way.
    bool drawsEveryFrame = false;
    /// Whether to open the sound device.
    bool hasSound = false;
    /// Any host but loopback fails at once, as with no network.
    bool isLoopbackOnly = true;
};

/// Owns the engine's systems and runs them in the order of a frame. A host (the desktop program, the playtest runner,
/// a test) makes one, feeds it input and calls `RunFrame`. Only an `AssetError` leaves any of its operations.
class Application final : public Service<Application> {
public:
    /// The clock must outlive the application.
    Application(ApplicationOptions options, const Clock& clock);
    ~Application();

    // The game's side.
    static bool IsDevelopmentBuild() { return Current()._options.isDevelopmentBuild; }
    /// Where saved data goes.
    static const std::filesystem::path& DataFolder() { return Current()._options.dataFolder; }
    static int TargetFrameRate() { return Current()._targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Current()._targetFrameRate = framesPerSecond; }
    /// Asks the host to end the run after this frame.
    static void RequestQuit() { Current()._isQuitRequested = true; }

    // The host's side.
    void LoadFirstScene();
    /// Reads every settings file and scene, so that a broken one stops the start rather than the game. The lighter
    /// models that they name, which workers read, are checked while the first scene plays, with how they fit what they
    /// lighten: a broken one stops `RunFrame` as soon as a worker has read it, and before the scene that follows loads.
    void LoadAllContent();
    void RunFrame();
    /// Draws the screen as things stand. Needs a `Gpu`.
    void DrawFrame();
    /// Draws the screen with smooth edges, whatever that costs, and reads it back. Needs a `Gpu`.
    Bitmap TakePicture();
    /// Going to the background and coming back. The host runs no frames in between.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    /// Pauses, then tells the components that the run ends.
    void Quit();

    bool IsQuitRequested() const { return _isQuitRequested; }

private:
    struct Systems;

    /// Throws the `AssetError` of a lighter model of a template that `LoadAllContent` read. Waits for those that
    /// workers still read if `waits`, and else checks only those that they have read.
    void CheckLighterModels(bool waits);

    ApplicationOptions _options;
    int _targetFrameRate = 60;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
    std::unique_ptr<Systems> _systems;
};

}  // namespace engine
