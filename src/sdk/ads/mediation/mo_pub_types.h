#pragma once

#include "engine/reflect/type_builder.h"

// The numbers are the plug-in's.
namespace sdk {

/// Flags.
enum class MoPubModule { RewardedVideo = 1, Interstitial = 2, Banner = 4 };
/// The outcome of a request to show an ad.
enum class MoPubAdShowResultType { Error, Success, Skip, NoInternet, NotAvailable };
/// The outcome of one of the plug-in's own steps.
enum class MoPubAdActionResultType { Error, Success, Skip };
enum class MoPubConsentStatus {
    StatusUnknown,
    StatusDenied,
    StatusDoNotTrack,
    StatusPotentialWhitelist,
    StatusConsented
};

void DescribeEnum(engine::TypeBuilder<MoPubModule>& type);
void DescribeEnum(engine::TypeBuilder<MoPubAdActionResultType>& type);
void DescribeEnum(engine::TypeBuilder<MoPubConsentStatus>& type);

constexpr MoPubModule operator|(MoPubModule a, MoPubModule b) {
    return static_cast<MoPubModule>(static_cast<int>(a) | static_cast<int>(b));
}

template <class Flags>
constexpr bool SharesFlag(Flags a, Flags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace sdk
