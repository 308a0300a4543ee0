/*
 * Keeps a single save as text and answers the game's calls to store, load and delete it. The
 * handlers hold references to this object and to the account, so both must outlive the calls.
 */
#include "desktop/phone/cloud_save_plugin.h"

namespace desktop {

CloudSavePlugin::CloudSavePlugin(GamesAccountPlugin& account) {
    engine::JavaObject& java = GamesAccountPlugin::DefineGamesClass("QKSavedGamesGPGS");
    java.Define("QKSavedGamesGPGSInit", [&account] { account.Grant(GamesAccountPlugin::Permission::DriveAppFolder); });
    java.Define("QKSavedGamesGPGSSetCallbacks", [this](const Callback& onSaved, const Callback& onLoaded) {
        _onSaved = onSaved;
        _onLoaded = onLoaded;
    });
    java.Define("QKSavedGamesGPGSLoadGameProgress", [this] { _onLoaded.Post({_saved}); });
    // Offline, the earlier save stays as it was and the callback receives false.
    java.Define("QKSavedGamesGPGSSaveGameProgress", [this, &account](const std::string& json) {
        if (account.IsConnected()) {
            _saved = json;
        }
        _onSaved.Post({account.IsConnected()});
    });
    java.Define("QKSavedGamesGPGSDeleteGameProgress", [this, &account] {
        if (account.IsConnected()) {
            _saved.clear();
        }
    });
}

}  // namespace desktop
