#pragma once

#include "engine/application/application.h"
#include "engine/core/log.h"

namespace sdk {

/// Neither the mediation nor the attribution plug-in may start before it was told the player's choice. When it was not,
/// this says so, ends the application and gives false.
[[nodiscard]] inline bool RequireConsentCall(bool isConsentSpecified) {
    if (!isConsentSpecified) {
        engine::Log::Error("You should call SetUserConsent method before Initialize!");
        engine::Application::RequestQuit();
    }
    return isConsentSpecified;
}

}  // namespace sdk
