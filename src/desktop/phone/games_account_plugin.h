#pragma once

#include <set>

#include "desktop/phone/plugin.h"

namespace desktop {

/// The sign-in and the permissions of Play Games. The one simulated player agrees to everything, given a network.
class GamesAccountPlugin final : public Plugin {
public:
    enum class Permission { Profile, DriveAppFolder, GamesLite };

    static constexpr const char* kPlayerId = "g00000000000000000001";

    /// The plug-in's other classes lie in the package of its module.
    static engine::JavaObject& DefineGamesClass(std::string_view name);

    GamesAccountPlugin();

    /// Whether the player is signed in and the service can be reached.
    bool IsConnected() const;
    /// Counts from the sign-in on.
    void Grant(Permission permission) { _permissions.insert(permission); }

private:
    void DefineSignIn();
    void DefinePermissions();

    bool _isSignedIn = false;
    std::set<Permission> _permissions{Permission::Profile, Permission::GamesLite};
};

}  // namespace desktop
