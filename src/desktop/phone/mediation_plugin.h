#pragma once

#include <map>

#include "desktop/phone/plugin.h"
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace desktop {

/// What becomes of full-screen ads.
enum class AdMode {
    /// They stay until the player closes them.
    Player,
    /// They are watched to the end, and closed.
    Watch,
    /// They are closed early.
    Skip,
    /// They fail to show.
    Fail,
    /// None is available.
    None,
};

/// The values are the plug-in's module codes.
enum class AdKind { Video = 1, Interstitial = 2, Banner = 4 };

struct BannerLayout {
    /// In density-independent pixels.
    engine::Vector2 size{};
    engine::Anchor anchor = engine::Anchor::Top;
    /// The way from the anchor into the screen: -1, 0 or 1 on each axis.
    engine::Vector2 inwards{};
};

/// The ad mediation plug-in: it loads, shows and reloads placeholder ads, and reports every step of their lives.
class MediationPlugin final : public Plugin {
public:
    static constexpr double kVideoSeconds = 3.0;
    static constexpr double kExpirySeconds = 3600.0;

    explicit MediationPlugin(AdMode mode);

    void SetMode(AdMode mode);
    /// Asks again at once for the ads that could not be loaded.
    void RetryFailedLoads();

    std::optional<AdKind> FullScreenAd() const { return _fullScreenAd; }
    /// Until the video that is showing has earned its reward; 0 for any other ad.
    double SecondsLeft() const;
    void CloseFullScreenAd();
    /// A touch on an ad that is showing.
    void Click(AdKind kind);

    /// None while the banner is hidden.
    std::optional<BannerLayout> Banner() const;

    /// Raised when an ad comes or goes.
    engine::Event<> OnChanged;

private:
    enum class LoadState { Loading, Loaded, Failed, Spent };

    struct Unit {
        std::string id;
        LoadState state = LoadState::Loading;
        double loadedAt = 0.0;
        /// The answer, the retry or the expiry.
        engine::TimerHandle next;
    };

    void Initialize(const engine::JavaInts& modules, const engine::JavaStrings& unitIds,
                    const engine::JavaStrings& customAdapters, const std::string& adapterConfiguration, int sizeType,
                    int position, int width, int height, int usesSafeArea, int isTestMode, int showsConsentDialog,
                    const Callback& onConsentStatus, const Callback& onConsentWindow);

    bool HasFill(AdKind kind) const { return kind == AdKind::Banner || _mode != AdMode::None; }
    bool IsAvailable(AdKind kind) const;
    void Load(AdKind kind);
    void Answer(AdKind kind);
    void Expire(AdKind kind);

    void ShowFullScreen(AdKind kind);
    void SetBannerShowing(bool isShowing);
    void ReportShown(AdKind kind);

    AdMode _mode;
    bool _hasConsent = false;
    std::map<AdKind, Unit> _units;

    std::optional<AdKind> _fullScreenAd;
    double _shownAt = 0.0;
    engine::TimerHandle _closing;
    BannerLayout _bannerLayout;
    bool _isBannerShowing = false;

    Callback _onImpression;
    Callback _onRequested;
    Callback _onAnswered;
    Callback _onShown;
    Callback _onHidden;
    Callback _onClicked;
    Callback _onExpired;
};

}  // namespace desktop
