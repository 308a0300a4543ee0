/*
 * Answers from the fixed isInEea value, but keeps track of whether the game has requested the
 * location yet.
 */
#include "desktop/phone/location_plugin.h"

namespace desktop {

LocationPlugin::LocationPlugin(bool isInEea) {
    engine::JavaObject& java = DefineModule("QKEeaLocationManager");
    java.Define("QKEEALocationManagerRequestLocation",
                [this, isInEea](const std::string& /*publisherId*/, float /*maxSeconds*/, const Callback& callback) {
                    _wasAsked = true;
                    callback.Post({isInEea});
                });
    // Until the first request the location counts as unknown, so this is true even when isInEea is
    // false.
    java.Define("QKEEALocationManagerIsLocationInEEAOrUknown", [this, isInEea] { return isInEea || !_wasAsked; });
    java.Define("QKEEALocationManagerIsLocationReceived", [this] { return _wasAsked; });
}

}  // namespace desktop
