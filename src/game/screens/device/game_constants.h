#pragma once

#include <string>
#include <string_view>

#include "engine/platform/service_addresses.h"

namespace game {

struct GameConstants {
    /// The bounds of the win screen's limit of likes; the upper one is excluded.
    static constexpr int kLikesLimitLow = 2500;
    static constexpr int kLikesLimitHigh = 3000;
    /// The stem of the names of the room coins' timestamps.
    static constexpr std::string_view kAfkTime = "afkTime";
    /// Seconds from a popup's hide trigger to its deactivation.
    static constexpr float kAnimationTime = 0.2f;
    static constexpr std::string_view Notification3Day = "It's a perfect time to hone the make up skills";
    static constexpr std::string_view Notification10Day = "It's a perfect time to cut some eyebrows";
    /// Seconds before a decline button can be used.
    static constexpr float LoseItButtonDelay = 3.0f;
    /// Seconds from a stage's start to its hint.
    static constexpr float kTimeToShowTutorial = 2.0f;

    static constexpr std::string_view kTermsAddress = "https://brightfold.example/tmp/privacy_and_terms/privacy.html";
    static const std::string& kAndroidReviewURL() { return engine::ServiceAddresses::Get().storePage; }
    static constexpr std::string_view kIosReviewURL = "";
};

}  // namespace game
