/*
 * Gives the reflection text names for the module flags, the plug-in's step results and the consent
 * states.
 */
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

void DescribeEnum(engine::TypeBuilder<MoPubModule>& type) {
    using enum MoPubModule;
    // Only single flags have a name: RewardedVideo | Interstitial is 3, which matches no entry.
    type.Values({{"RewardedVideo", RewardedVideo}, {"Interstitial", Interstitial}, {"Banner", Banner}});
}

void DescribeEnum(engine::TypeBuilder<MoPubAdActionResultType>& type) {
    using enum MoPubAdActionResultType;
    type.Values({{"Error", Error}, {"Success", Success}, {"Skip", Skip}});
}

void DescribeEnum(engine::TypeBuilder<MoPubConsentStatus>& type) {
    using enum MoPubConsentStatus;
    // The texts are independent of the enumerators, so a new status needs its own entry here.
    type.Values({
        {"StatusUnknown", StatusUnknown},
        {"StatusDenied", StatusDenied},
        {"StatusDoNotTrack", StatusDoNotTrack},
        {"StatusPotentialWhitelist", StatusPotentialWhitelist},
        {"StatusConsented", StatusConsented},
    });
}

}  // namespace sdk
