#include <utility>

#include "engine/platform/device.h"
#include "sdk/native/bridge/qk_activity.h"
#include "sdk/web/privacy/qk_privacy_manager.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {
namespace {

using ButtonIndex = QKAndroidButtonOnPopup::ButtonIndex;

constexpr float kShortestTermsDelay = 0.1f;

constexpr const char* kImportantTitle = "Important";
constexpr const char* kAcceptLabel = "ACCEPT";
constexpr const char* kTermsMessage = "By choosing ACCEPT, I agree with the Terms of Use and Privacy Policy.";
constexpr const char* kConsentMessage =
    "Tap ACCEPT to get better experience in the game and receive personalized ads. When you tap ACCEPT, you let our "
    "ad partners to reach you with personalized ads, delivering high quality content that is relevant to you, and "
    "process your data for this purpose. Such processing should help to ensure the quality of relevant titles and "
    "improve experience of users.  Check out our privacy policy to know who our ad partners are and what kind of "
    "data they process. You must be at least 16 years old to ACCEPT.";
constexpr const char* kRemovalTitle = "Data removal";
constexpr const char* kRemovalMessage =
    "Your data is being deleted. Please reinstall the game to start from the very beginning.";

void ShowDialog(const char* title, const char* message, const std::vector<QKAndroidButtonOnPopup>& buttons) {
    QKActivity::ShowPopup(title, message, /*isCancelable=*/false, buttons, /*isBoldAcceptButton=*/true);
}

engine::Action Click(QKPrivacyManager* manager, void (QKPrivacyManager::*handler)()) {
    return engine::WhileAlive(manager, std::bind_front(handler, manager));
}

}  // namespace

void QKPrivacyManager::ShowFirstSystemPopup() {
    OnFirstGDPRPopupReadyToShow.Raise();
    After(std::max(QKPrivacySettings::AdditionalDelayBeforeFirstGDPRPopup(), kShortestTermsDelay), [this] {
        TermsOfUsePopupShowCount.Increment();
        ShowDialog(
            kImportantTitle, kTermsMessage,
            {{"Terms of Use", Click(this, &QKPrivacyManager::FirstPopupFirstButtonClick), ButtonIndex::Neutral},
             {kAcceptLabel, Click(this, &QKPrivacyManager::FirstPopupSecondButtonClick), ButtonIndex::Positive}});
    });
}

void QKPrivacyManager::FirstPopupFirstButtonClick() {
    TermsOfUsePopupDetailsClickCount.Increment();
    // Any button closes the dialog, so it has to be shown again when the player is back from the browser.
    isNeedShowFirstSystemPopupOnGameFocus = true;
    engine::Device::OpenUrl(QKPrivacySettings::TermsOfUseUri());
}

void QKPrivacyManager::FirstPopupSecondButtonClick() {
    TermsOfUsePopupAcceptClickCount.Increment();
    ShowSecondSystemPopup();
}

void QKPrivacyManager::ShowSecondSystemPopup() {
    ConsentPopupShowCount.Increment();
    ShowDialog(kImportantTitle, kConsentMessage,
               {{"Deny", Click(this, &QKPrivacyManager::SecondPopupFirstButtonClick), ButtonIndex::Neutral},
                {kAcceptLabel, Click(this, &QKPrivacyManager::SecondPopupSecondButtonClick), ButtonIndex::Positive}});
}

void QKPrivacyManager::SecondPopupFirstButtonClick() {
    ConsentPopupDenyClickCount.Increment();
    ClickedSecondPopupButton(false);
}

void QKPrivacyManager::SecondPopupSecondButtonClick() {
    ConsentPopupAcceptClickCount.Increment();
    ClickedSecondPopupButton(true);
}

void QKPrivacyManager::ClickedSecondPopupButton(bool isAcceptButton) {
    WasPrivacyPopupsShown.Set(true);
    IsUserConsentAvailable.Set(isAcceptButton);
    if (engine::Device::IsOnline()) {
        TriggerAgreementSendActions();
    }
    TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, IsUserConsentAvailable());
}

void QKPrivacyManager::ShowDataDeletedSystemPopup() {
    // It can never be closed, and each resume finds the erase again.
    if (std::exchange(isDataDeletedPopupShown, true)) {
        return;
    }
    SendDeletedDataPopupAnalytics();
    ShowDialog(kRemovalTitle, kRemovalMessage, {});
}

}  // namespace sdk
