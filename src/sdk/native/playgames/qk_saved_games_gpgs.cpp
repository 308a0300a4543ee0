/*
 * Keeps the player's progress in step with the cloud through the plug-in. Initialize signs in when
 * needed, hands over two callbacks and asks for a first load. A load is answered in
 * JSONGameProgressLoaded, which replaces gameProgress as a whole; a save sends the whole object as
 * JSON and is answered in GameProgressSaved.
 */
#include "sdk/native/playgames/qk_saved_games_gpgs.h"

#include "engine/platform/java_bridge.h"
#include "foundation/logging/custom_debug.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/playgames/native_records.h"
#include "sdk/native/playgames/qk_local_user_gpgs.h"

namespace sdk {
namespace {

using foundation::CustomDebug;

const engine::JavaClass& Plugin() {
    static const engine::JavaClass classSavedGames("com.qklibset.QKSocialGPGS.QKSavedGamesGPGS");
    return classSavedGames;
}

}  // namespace

void QKSavedGamesGPGS::Initialize() {
    if (isInitialize) {
        return;
    }
    Plugin().CallStatic(METHOD_INIT);
    if (!QKLocalUserGPGS::Instance().authenticated()) {
        CustomDebug::Log("Try Authenticate for Initialize QKSavedGamesGPGS");
        // Starts again from the top after a sign-in, so METHOD_INIT is sent a second time. After a
        // refusal isInitialize stays false, and a later call can try again.
        QKLocalUserGPGS::Instance().Authenticate([](bool success) {
            if (success) {
                Initialize();
            }
        });
        return;
    }
    CustomDebug::Log("QKSavedGamesGPGS Initialized");
    // Must be set before LoadGameProgress, which asks IsAuthenticated and would otherwise skip the
    // load. The callbacks are handed over before that load too, so that its answer can be
    // delivered.
    isInitialize = true;
    Plugin().CallStatic(METHOD_SET_CALLBACKS, {QKAndroidJavaCallback::ProxyCallback(&GameProgressSaved),
                                               QKAndroidJavaCallback::ProxyCallback(&JSONGameProgressLoaded)});
    LoadGameProgress();
}

bool QKSavedGamesGPGS::IsAuthenticated() {
    const QKSocialGPGS& platform = QKSocialGPGS::Instance();
    // With isInitialize tested first, the plug-in is not asked about permissions before
    // initialization.
    return isInitialize && platform.HasPermission(QKGooglePermission::DriveAppFolder) &&
           platform.HasPermission(QKGooglePermission::GamesLite);
}

void QKSavedGamesGPGS::Save() {
    if (IsAuthenticated()) {
        const std::string text = foundation::JsonConvert::SerializeObject(gameProgress);
        CustomDebug::LogFormat("Save GameProgress {}", text);
        Plugin().CallStatic(METHOD_SAVE_GAME_PROGRESS, {text});
    }
}

void QKSavedGamesGPGS::LoadGameProgress() {
    if (IsAuthenticated()) {
        CustomDebug::Log("Load GameProgress");
        Plugin().CallStatic(METHOD_LOAD_GAME_PROGRESS);
    }
}

void QKSavedGamesGPGS::DeleteGameProgress() {
    if (IsAuthenticated()) {
        CustomDebug::Log("Delete GameProgress");
        Plugin().CallStatic(METHOD_DELETE_GAME_PROGRESS);
    }
}

void QKSavedGamesGPGS::JSONGameProgressLoaded(const std::string& json) {
    CustomDebug::LogFormat("JSONGameProgressLoaded {}", json);
    const auto loaded = ReadPluginReply<foundation::JsonObject>(json);
    // Stays false while the handlers of OnProgressLoad run, although gameProgress is already
    // replaced. They have to go by the event's argument, not by IsLoaded.
    isLoaded = false;
    // An unreadable reply empties the progress in memory.
    gameProgress = loaded.value_or(foundation::JsonObject());
    OnProgressLoad.Raise(loaded.has_value());
    isLoaded = loaded.has_value();
}

void QKSavedGamesGPGS::GameProgressSaved(bool success) {
    CustomDebug::LogFormat("GameProgressSaved {}", success ? "True" : "False");
    if (!success) {
        isLoaded = false;
        LoadGameProgress();
    }
    OnProgressSaved.Raise(success);
}

}  // namespace sdk
