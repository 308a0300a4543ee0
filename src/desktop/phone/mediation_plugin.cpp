/*
 * Runs each ad unit through a cycle of loading, loaded or failed, and for full-screen ads spent,
 * driven by one timer per unit. The game calls in through the Java methods and hears back through
 * callbacks, while the overlay listens to OnChanged and then reads FullScreenAd and Banner.
 * Initialize creates the units, and the other steps look them up. At most one full-screen ad is up
 * at a time, and closing it starts the next load of its kind.
 */
#include "desktop/phone/mediation_plugin.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/device.h"

namespace desktop {
namespace {

using engine::Vector2;

// The plug-in's codes for results and for consent.
constexpr int kError = 0;
constexpr int kSuccess = 1;
constexpr int kSkip = 2;
constexpr int kDenied = 1;
constexpr int kConsented = 4;

// Short, but not zero, so the game goes through a loading phase as well.
constexpr double kLoadSeconds = 0.25;
constexpr double kRetrySeconds = 60.0;
/// How long the modes that stand in for a player leave an ad up when they do not wait for a reward.
constexpr double kGlanceSeconds = 0.5;

// The number the game knows the kind by, sent first in every ad callback.
int Code(AdKind kind) {
    return static_cast<int>(kind);
}

/// Ads may be shown between two frames, as on the return from the background.
double Now() {
    return engine::Time::StartOfWait(engine::TimeBase::Real);
}

// Turns a bad argument into a Java exception for the caller.
void Require(bool holds, std::string_view what) {
    if (!holds) {
        throw engine::JavaError(fmt::format("java.lang.IllegalArgumentException: {}", what));
    }
}

// Turns the plug-in's numbers into a layout. Size 1 at position 5 is 300 by 250 at the bottom
// right, with inwards {-1, 1}, which is left and up. Size 4 takes the width and height that the
// game passed.
BannerLayout LayoutOf(int sizeType, int position, Vector2 customSize) {
    const std::array<Vector2, 5> sizes{{{320, 50}, {300, 250}, {728, 90}, {160, 600}, customSize}};
    using enum engine::Anchor;
    const std::array<std::pair<engine::Anchor, Vector2>, 6> anchors{{
        {Top, {0, -1}},
        {Bottom, {0, 1}},
        {TopLeft, {1, -1}},
        {TopRight, {-1, -1}},
        {BottomLeft, {1, 1}},
        {BottomRight, {-1, 1}},
    }};
    // Indexing a std::array is unchecked, so both numbers must be tested before they are used,
    // negative ones included.
    Require(sizeType >= 0 && sizeType < std::ssize(sizes), "unknown banner size");
    Require(position >= 0 && position < std::ssize(anchors), "unknown banner position");
    return {sizes[sizeType], anchors[position].first, anchors[position].second};
}

// The amounts are powers of two (1/64, 1/128 and 1/4096), so adding them up as doubles brings no
// rounding error.
double RevenueOf(AdKind kind) {
    switch (kind) {
        case AdKind::Video:
            return 0.015625;
        case AdKind::Interstitial:
            return 0.0078125;
        case AdKind::Banner:
            return 0.000244140625;
    }
    return 0.0;
}

}  // namespace

MediationPlugin::MediationPlugin(AdMode mode) : _mode(mode) {
    engine::JavaObject& java = DefineModule("QKMoPubManager");
    java.Define("QKMoPubSetUserConsent", [this](bool hasConsent) { _hasConsent = hasConsent; });
    java.Define("QKMoPubSetCoreCallbacks", [this](Callback impression, Callback requested, Callback answered) {
        _onImpression = std::move(impression);
        _onRequested = std::move(requested);
        _onAnswered = std::move(answered);
    });
    java.Define("QKMoPubSetAdCallbacks", [this](Callback shown, Callback hidden, Callback clicked, Callback expired) {
        _onShown = std::move(shown);
        _onHidden = std::move(hidden);
        _onClicked = std::move(clicked);
        _onExpired = std::move(expired);
    });
    java.Define("QKMoPubManagerInit", this, &MediationPlugin::Initialize);
    java.Define("QKMoPubManagerIsVideoAvailable", [this] { return IsAvailable(AdKind::Video); });
    java.Define("QKMoPubManagerIsInterstitialAvailable", [this] { return IsAvailable(AdKind::Interstitial); });
    java.Define("QKMoPubBannerAvailable", [this] { return IsAvailable(AdKind::Banner); });
    java.Define("QKMoPubManagerShowVideo", [this] { ShowFullScreen(AdKind::Video); });
    java.Define("QKMoPubManagerShowInterstitial", [this] { ShowFullScreen(AdKind::Interstitial); });
    // Asking for a banner that is not loaded counts as hiding it, so a banner can only be showing
    // if its unit exists.
    java.Define("QKMoPubShowBanner", [this] { SetBannerShowing(IsAvailable(AdKind::Banner)); });
    java.Define("QKMoPubHideBanner", [this] { SetBannerShowing(false); });
    java.Define("QKMoPubManagerVersion", [] { return "5.11.1"; });
}

// Checks the arguments first, then reports on consent, and only then requests the ads, so the game
// hears the consent status before the first load.
void MediationPlugin::Initialize(const engine::JavaInts& modules, const engine::JavaStrings& unitIds,
                                 const engine::JavaStrings& /*customAdapters*/, const std::string& adapterConfiguration,
                                 int sizeType, int position, int width, int height, int /*usesSafeArea*/,
                                 int /*isTestMode*/, int showsConsentDialog, const Callback& onConsentStatus,
                                 const Callback& onConsentWindow) {
    Require(modules.size() == unitIds.size(), "each module needs one unit id");
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so ends in the same Java exception.
    Require(nlohmann::json::parse(adapterConfiguration, nullptr, false).is_object(), "bad adapter configuration");
    _bannerLayout = LayoutOf(sizeType, position, Vector2(width, height));

    if (showsConsentDialog != 0) {
        onConsentWindow.Post();
    }
    onConsentStatus.Post({_hasConsent ? kConsented : kDenied, kSuccess, ""});

    for (std::size_t i = 0; i < modules.size(); ++i) {
        const auto kind = static_cast<AdKind>(modules[i]);
        // The cast accepts any number, so a code such as 3 has to be caught here, before it
        // becomes a key in the map.
        Require(kind == AdKind::Video || kind == AdKind::Interstitial || kind == AdKind::Banner, "unknown module");
        _units[kind].id = unitIds[i].value_or("");
        Load(kind);
    }
}

// Loads that failed for want of ads are tried again at once, instead of up to 60 seconds later.
// Units that are already loaded keep their state.
void MediationPlugin::SetMode(AdMode mode) {
    _mode = mode;
    RetryFailedLoads();
}

void MediationPlugin::RetryFailedLoads() {
    for (const auto& [kind, unit] : _units) {
        if (unit.state == LoadState::Failed) {
            Load(kind);
        }
    }
}

// The fill is checked again here because the mode may have changed since the load: a loaded video
// is unavailable under AdMode::None and available again once that mode ends.
bool MediationPlugin::IsAvailable(AdKind kind) const {
    return HasFill(kind) && _units.contains(kind) && _units.at(kind).state == LoadState::Loaded;
}

// Starts a load from any state; the unit must already be in the map.
void MediationPlugin::Load(AdKind kind) {
    Unit& unit = _units.at(kind);
    unit.state = LoadState::Loading;
    // A retry or expiry that is still pending would otherwise start another load on top of this
    // one.
    unit.next.Cancel();
    unit.next = After(kLoadSeconds, [this, kind] { Answer(kind); });
    _onRequested.Post({Code(kind), unit.id});
}

// Ends a load. The connection and the mode count as they are now, not as they were at the request.
void MediationPlugin::Answer(AdKind kind) {
    Unit& unit = _units.at(kind);
    // The callback takes whole seconds, so 0.25 is reported as 0.
    constexpr int kDelay = static_cast<int>(kLoadSeconds);
    if (engine::Device::IsOnline() && HasFill(kind)) {
        unit.state = LoadState::Loaded;
        unit.loadedAt = Now();
        // A banner does not expire; it stays loaded however often it is shown and hidden.
        if (kind != AdKind::Banner) {
            unit.next = After(kExpirySeconds, [this, kind] { Expire(kind); });
        }
        _onAnswered.Post({Code(kind), kDelay, kSuccess, "", unit.id});
    } else {
        // The failed state lets RetryFailedLoads find the unit before the timer does.
        unit.state = LoadState::Failed;
        unit.next = After(kRetrySeconds, [this, kind] { Load(kind); });
        _onAnswered.Post({Code(kind), kDelay, kError, HasFill(kind) ? "No connection" : "No ads found", unit.id});
    }
}

// Reports the age of the unused ad in whole seconds, then replaces the ad.
void MediationPlugin::Expire(AdKind kind) {
    const Unit& unit = _units.at(kind);
    _onExpired.Post({Code(kind), static_cast<int>(Now() - unit.loadedAt), unit.id});
    Load(kind);
}

void MediationPlugin::ShowFullScreen(AdKind kind) {
    if (!_units.contains(kind)) {
        return;
    }
    Unit& unit = _units.at(kind);
    // A refused ad is reported as shown and hidden, both with an error, so a game that waits for
    // the end of the ad still gets one. A new load follows.
    if (_mode == AdMode::Fail || _fullScreenAd || !IsAvailable(kind)) {
        constexpr const char* kReason = "The ad could not be shown";
        _onShown.Post({Code(kind), kError, 0, kReason, unit.id});
        _onHidden.Post({Code(kind), kError, kReason, unit.id});
        Load(kind);
        return;
    }

    unit.state = LoadState::Spent;
    // Stops the expiry, which would otherwise reload the unit while its ad is on the screen.
    unit.next.Cancel();
    _fullScreenAd = kind;
    _shownAt = Now();
    if (_mode != AdMode::Player) {
        // Only a watched video runs its full 3 seconds. A skipped one closes after 0.5, with 2.5
        // seconds still to go, and so earns nothing.
        const bool waitsForReward = _mode == AdMode::Watch && kind == AdKind::Video;
        _closing = After(waitsForReward ? kVideoSeconds : kGlanceSeconds, [this] { CloseFullScreenAd(); });
    }
    ReportShown(kind);
}

// For a video shown at 10.0, the result at 11.2 is 1.8. With no ad showing, the comparison with
// the empty optional also leads to 0.
double MediationPlugin::SecondsLeft() const {
    const double end = _shownAt + kVideoSeconds;
    return _fullScreenAd != AdKind::Video || engine::Time::HasReached(end, engine::TimeBase::Real) ? 0.0 : end - Now();
}

void MediationPlugin::CloseFullScreenAd() {
    if (!_fullScreenAd) {
        return;
    }
    const AdKind kind = *_fullScreenAd;
    // This has to come before the reset, after which SecondsLeft is 0 and every video would seem
    // to have been watched. An interstitial ends in success however early it closes.
    _onHidden.Post({Code(kind), SecondsLeft() > 0.0 ? kSkip : kSuccess, "", _units.at(kind).id});
    _fullScreenAd.reset();
    // If the player closes the ad before the timer does, the timer must not close the next one.
    _closing.Cancel();
    Load(kind);
    OnChanged.Raise();
}

// Clicks on an ad that is not up are ignored.
void MediationPlugin::Click(AdKind kind) {
    if (kind == AdKind::Banner ? _isBannerShowing : _fullScreenAd == kind) {
        _onClicked.Post({Code(kind), _units.at(kind).id});
    }
}

std::optional<BannerLayout> MediationPlugin::Banner() const {
    return _isBannerShowing ? std::optional(_bannerLayout) : std::nullopt;
}

void MediationPlugin::SetBannerShowing(bool isShowing) {
    // Repeated calls change nothing, so the game gets one shown and one hidden report per
    // appearance.
    if (std::exchange(_isBannerShowing, isShowing) == isShowing) {
        return;
    }
    if (isShowing) {
        ReportShown(AdKind::Banner);
    } else {
        _onHidden.Post({Code(AdKind::Banner), kSuccess, "", _units.at(AdKind::Banner).id});
        OnChanged.Raise();
    }
}

// The new state must be in place before this call, since OnChanged makes listeners read it. The
// time reported is how long the ad lay ready between loading and showing.
void MediationPlugin::ReportShown(AdKind kind) {
    const Unit& unit = _units.at(kind);
    const nlohmann::json impression{
        {"adunit_id", unit.id}, {"currency", "USD"}, {"publisher_revenue", RevenueOf(kind)}};
    _onShown.Post({Code(kind), kSuccess, static_cast<int>(Now() - unit.loadedAt), "", unit.id});
    _onImpression.Post({Code(kind), impression.dump(), unit.id});
    OnChanged.Raise();
}

}  // namespace desktop
