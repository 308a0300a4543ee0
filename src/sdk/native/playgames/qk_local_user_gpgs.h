/*
 * Declares a player's profile and the local player built on it. The base class gives fixed answers
 * for everything but id and name, which QKLocalUserGPGS writes after a sign-in. That class is
 * reached through Instance, since its constructor is private.
 */
#pragma once

#include "sdk/native/playgames/qk_social_gpgs.h"

namespace sdk {

// Virtual inheritance keeps a single IUserProfile in a class that also reaches it virtually
// through another interface.
class QKUserProfileGPGS : public virtual social::IUserProfile {
public:
    // Refers to the field itself, so a later sign-in changes the text seen through it; copy it to
    // keep the old id.
    const std::string& id() const override { return _id; }
    const std::string& userName() const override { return _userName; }
    // Null for every player, so a caller must be ready to draw without a picture.
    std::shared_ptr<engine::Texture> image() const override { return nullptr; }
    bool isFriend() const override { return false; }
    social::UserState state() const override { return social::UserState::Online; }

protected:
    std::string _id;
    std::string _userName;
};

/// The player at this phone. Their id and name are empty until they have signed in.
class QKLocalUserGPGS final : public QKUserProfileGPGS, public social::ILocalUser {
public:
    static constexpr const char* METHOD_AUTHENTICATE = "QKLocalUserGPGSAuthenticate";
    static constexpr const char* METHOD_IS_AUTHENTICATED = "QKLocalUserGPGSIsAuthenticated";
    static constexpr const char* METHOD_IS_UNDERAGE = "QKLocalUserGPGSIsUnderage";
    static constexpr const char* METHOD_GET_CURRENT_PLAYER_JSON = "QKLocalUserGPGSGetCurrentPlayerJSON";
    static constexpr const char* METHOD_LOAD_FRIENDS = "QKLocalUserGPGSLoadFriends";
    static constexpr const char* METHOD_GET_FRIENDS = "QKLocalUserGPGSFriends";

    static QKLocalUserGPGS& Instance();

    void Authenticate(social::ResultCallback callback) override;
    bool authenticated() const override;
    bool underage() const override;

    // These throw `NotImplementedError`.
    social::List<social::IUserProfile> friends() const override;
    void Authenticate(social::MessageCallback callback) override;
    void LoadFriends(social::ResultCallback callback) override;

private:
    QKLocalUserGPGS() = default;

    void ReadProfile();
};

}  // namespace sdk
