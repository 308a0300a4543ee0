#pragma once

#include "desktop/phone/games_account_plugin.h"

namespace desktop {

/// The one cloud save of Play Games, for as long as the game runs. Without a connection saving fails, while loading
/// gives the copy that the phone has cached.
class CloudSavePlugin final : public Plugin {
public:
    explicit CloudSavePlugin(GamesAccountPlugin& account);

private:
    std::string _saved;
    Callback _onSaved;
    Callback _onLoaded;
};

}  // namespace desktop
