/*
 * Signs the player in through the Play Games plug-in and keeps their id and name. Authenticate
 * sends the request, and a successful answer runs ReadProfile, which fills the fields that the
 * base class hands out. The checks for sign-in and age store nothing and ask the plug-in afresh on
 * every call.
 */
#include "sdk/native/playgames/qk_local_user_gpgs.h"

#include "engine/platform/java_bridge.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/playgames/native_records.h"

namespace sdk {
namespace {

const engine::JavaClass& Plugin() {
    static const engine::JavaClass plugin("com.qklibset.QKSocialGPGS.QKLocalUserGPGS");
    return plugin;
}

}  // namespace

QKLocalUserGPGS& QKLocalUserGPGS::Instance() {
    static QKLocalUserGPGS instance;
    return instance;
}

void QKLocalUserGPGS::Authenticate(social::ResultCallback callback) {
    // The profile is read before the caller hears of success, so id and userName can be used
    // inside the callback. The captured pointer outlives a late answer because the only instance
    // is a function static.
    const auto onAnswer = [this, callback = std::move(callback)](bool success) {
        if (success) {
            ReadProfile();
        }
        if (callback) {
            callback(success);
        }
    };
    Plugin().CallStatic(METHOD_AUTHENTICATE, {QKAndroidJavaCallback::ProxyCallback(onAnswer)});
}

void QKLocalUserGPGS::ReadProfile() {
    const auto json = Plugin().CallStatic<std::string>(METHOD_GET_CURRENT_PLAYER_JSON);
    // An unreadable reply leaves the former id and name in place, and the caller is still told of
    // success.
    if (const auto profile = ReadPluginReply<QKNativeUserProfile>(json)) {
        _id = profile->id;
        _userName = profile->displayName;
    }
}

bool QKLocalUserGPGS::authenticated() const {
    return Plugin().CallStatic<bool>(METHOD_IS_AUTHENTICATED);
}

bool QKLocalUserGPGS::underage() const {
    return Plugin().CallStatic<bool>(METHOD_IS_UNDERAGE);
}

social::List<social::IUserProfile> QKLocalUserGPGS::friends() const {
    throw engine::NotImplementedError();
}

void QKLocalUserGPGS::Authenticate(social::MessageCallback /*callback*/) {
    throw engine::NotImplementedError();
}

void QKLocalUserGPGS::LoadFriends(social::ResultCallback /*callback*/) {
    throw engine::NotImplementedError();
}

}  // namespace sdk
