/*
 * Holds the engine's systems in one struct and drives them through loading, frames, pausing and
 * quitting. A frame takes in time, calls and input first, then runs the scene's hooks and whatever
 * moves by itself, then draws, and changes scenes last. Errors kept aside during a frame are
 * rethrown at its end. The order of the members in `Systems` and of the calls in `RunFrame` both
 * matter: later ones build on earlier ones.
 */
#include "engine/application/application.h"

#include "engine/animation/animations.h"
#include "engine/application/engine_types.h"
#include "engine/assets/assets.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/mixer.h"
#include "engine/core/guard.h"
#include "engine/core/main_loop.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/interface.h"

namespace engine {

/// Each system may use those above it, also while it is destroyed.
struct Application::Systems {
    const ApplicationOptions& options;
    const Clock& clock;

    Time time{clock};
    Random random{options.seed};
    Screen screen{options.screenSize};
    MainLoop mainLoop;
    Preferences preferences{options.dataFolder};
    Device device;
    Network network{options.isLoopbackOnly};
    JavaBridge javaBridge;
    Mixer mixer{options.hasSound};
    Assets assets{options.assetFolders, options.settingsOverrides};
    Web web;
    Timers timers;
    Routines routines;
    Tweens tweens;
    Animations animations;
    Physics physics;
    Rendering rendering;
    Input input;
    Interface userInterface;

    Scene scene;
    /// Those of the templates that `LoadAllContent` read, whose lighter models are not yet known to be good; with
    /// their templates, which hold them.
    std::vector<std::pair<std::shared_ptr<const Template>, const LevelOfDetail*>> lighterToCheck;

    // The interface is laid out first and drawn last, over what the cameras drew. The callback
    // lets it place its particles within its own drawing.
    void Draw(Rendering::Quality quality) {
        userInterface.LayOut();
        rendering.DrawCameras(quality, /*isScreenHidden=*/userInterface.HidesTheWorld());
        userInterface.Draw([this] { rendering.DrawInterfaceParticles(); });
    }
};

Application::Application(ApplicationOptions options, const Clock& clock) : _options(std::move(options)) {
    RegisterEngineTypes();
    // `Systems` keeps a reference to the options, so it gets the member and not the emptied
    // parameter. `_systems` is declared after `_options` and is thus destroyed before it.
    _systems = std::make_unique<Systems>(_options, clock);
}

// The scene's objects go while `_systems` is still whole, so that what they do on destruction can
// reach any system.
Application::~Application() {
    _systems->scene.DestroyEverything();
}

void Application::LoadFirstScene() {
    Scene::Load(0);
    // Ends a frame at once, so that the scene asked for is in place before the first `RunFrame`.
    _systems->scene.EndFrame();
    RethrowFatalError();
}

void Application::LoadAllContent() {
    Assets::LoadAllSettings();
    for (const std::string& scene : ProjectSettings::Get().scenes) {
        Assets::Load<Template>(scene);
    }
    // The results of the loads above are dropped, but `Assets` holds on to them. This list also
    // has templates that the scenes brought in.
    for (const std::shared_ptr<Template>& file : Assets::Loaded<Template>()) {
        for (const LevelOfDetail* levels : file->Root().GetAllBelow<LevelOfDetail>()) {
            _systems->lighterToCheck.emplace_back(file, levels);
        }
    }
}

void Application::CheckLighterModels(bool waits) {
    // A check leaves the list once it has passed. With three entries of which two are read, a call
    // that does not wait checks those two and keeps the third.
    std::erase_if(_systems->lighterToCheck, [&](const auto& check) {
        if (!waits && !check.second->AreLighterModelsRead()) {
            return false;
        }
        check.second->CheckLighter();
        return true;
    });
}

void Application::RunFrame() {
    Systems& systems = *_systems;
    systems.time.BeginFrame();
    // Posted calls, web replies and input come before the scene's hooks, so that this frame's
    // hooks already see their effects.
    systems.mainLoop.RunPostedCalls();
    systems.web.Poll();
    systems.userInterface.ProcessInput();

    systems.scene.RunStartHooks();
    // Runs as often as steps are due, which may be not at all. Triggers are checked after each
    // step: two due steps give step, check, step, check, so an overlap in the first is not missed.
    while (systems.time.TakeFixedStep()) {
        systems.scene.RunHook(RepeatedHook::FixedStep);
        systems.physics.CheckTriggers();
    }
    systems.scene.RunHook(RepeatedHook::Frame);
    systems.routines.ResumeDue();
    systems.timers.RunDueCalls();
    systems.tweens.Advance();
    systems.animations.Advance();
    systems.rendering.AdvanceParticles();

    // Comes after routines, timers, tweens and animations, so that these hooks see what those
    // wrote this frame and can override it.
    systems.scene.RunHook(RepeatedHook::LateFrame);
    systems.userInterface.RunGuiPass();
    if (_options.drawsEveryFrame) {
        DrawFrame();
    }

    if (!systems.lighterToCheck.empty()) {
        CheckLighterModels(/*waits=*/systems.scene.IsLoadAsked());
    }
    if (systems.scene.EndFrame()) {
        // Such as those that only the scene before showed.
        Assets::UnloadUnused(TypeOf<Sprite>());
        // Follows the sprites, because a texture that a sprite holds counts as used until that
        // sprite is gone.
        Assets::UnloadUnused(TypeOf<Texture>());
    }
    systems.preferences.WriteBehind();
    // Thrown last, so that the frame is complete and the preferences have had their turn to be
    // written.
    RethrowFatalError();
}

void Application::DrawFrame() {
    _systems->Draw(Rendering::Quality::Live);
}

Bitmap Application::TakePicture() {
    _systems->Draw(Rendering::Quality::Still);
    return Gpu::Current().ReadTarget();
}

void Application::SetPaused(bool isPaused) {
    // Repeated calls with the same value end here, so the scene hears of changes alone.
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    if (isPaused) {
        _systems->input.QueueCancel();
    } else {
        _systems->time.Resume();
    }
    _systems->mixer.SetSuspended(isPaused);
    _systems->scene.NotifyPause(isPaused);
    if (isPaused) {
        // Follows `NotifyPause`, so that what components save on pausing is written too. A mobile
        // system may end a program in the background without further notice.
        Preferences::Flush();
    }
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        _systems->scene.NotifyFocus(hasFocus);
    }
}

void Application::Quit() {
    SetFocused(false);
    SetPaused(true);
    _systems->scene.NotifyQuit();
    // Needed besides the flush in `SetPaused`: that one comes before the quit hooks, and is
    // skipped if the application was already paused.
    Preferences::Flush();
}

}  // namespace engine
