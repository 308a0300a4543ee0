/*
 * Simulates signing in to Play Games and its permissions for calls that come over the Java bridge.
 * Being signed in and being connected differ: _isSignedIn outlasts a loss of network, while
 * IsConnected also asks that the device be online now. Granting a permission on request needs a
 * connection; looking one up needs only the sign-in.
 */
#include "desktop/phone/games_account_plugin.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"

namespace desktop {

engine::JavaObject& GamesAccountPlugin::DefineGamesClass(std::string_view name) {
    return engine::JavaBridge::Current().DefineClass(fmt::format("com.qklibset.QKSocialGPGS.{}", name));
}

GamesAccountPlugin::GamesAccountPlugin() {
    DefineSignIn();
    DefinePermissions();
}

bool GamesAccountPlugin::IsConnected() const {
    return _isSignedIn && engine::Device::IsOnline();
}

void GamesAccountPlugin::DefineSignIn() {
    engine::JavaObject& user = DefineGamesClass("QKLocalUserGPGS");
    user.Define("QKLocalUserGPGSAuthenticate", [this](const Callback& callback) {
        // Only the first sign-in needs the network. A player who is already signed in stays so,
        // and gets true even when offline.
        _isSignedIn = _isSignedIn || engine::Device::IsOnline();
        callback.Post({_isSignedIn});
    });
    user.Define("QKLocalUserGPGSIsAuthenticated", [this] { return _isSignedIn; });
    user.Define("QKLocalUserGPGSIsUnderage", [] { return false; });
    user.Define("QKLocalUserGPGSGetCurrentPlayerJSON", [this] {
        // fmt turns the doubled braces into single ones, and the lone {} takes the player's id.
        constexpr const char* kProfile = R"({{"id":"{}","name":"player","displayName":"Player One","title":"Newcomer",)"
                                         R"("iconImageUri":"","hiResImageUri":""}})";
        return _isSignedIn ? fmt::format(kProfile, kPlayerId) : "";
    });

    engine::JavaObject& games = DefineModule("QKSocialGPGS");
    games.Define("QKSocialGPGSInit", [](const std::string& /*webClientId*/) {});
    games.Define("QKSocialGPGSGetServerAuthCode", [this] { return _isSignedIn ? "simulated-auth-code" : ""; });
    // Leaves the granted permissions in place. They count as missing while signed out, because the
    // lookup tests _isSignedIn first, and hold again after the next sign-in.
    games.Define("QKSocialGPGSSignOut", [this] { _isSignedIn = false; });
}

void GamesAccountPlugin::DefinePermissions() {
    engine::JavaObject& games = DefineModule("QKSocialGPGS");
    games.Define("QKSocialGPGSHasPermission", [this](int permission) {
        return _isSignedIn && _permissions.contains(static_cast<Permission>(permission));
    });
    games.Define("QKSocialGPGSRequestPermission", [this](int permission, const Callback& callback) {
        if (IsConnected()) {
            Grant(static_cast<Permission>(permission));
        }
        // Reports whether the permission could be granted now, so it is false offline even for one
        // that was granted before.
        callback.Post({IsConnected()});
    });
}

}  // namespace desktop
