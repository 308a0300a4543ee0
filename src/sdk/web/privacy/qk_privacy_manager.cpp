#include "sdk/web/privacy/qk_privacy_manager.h"

#include "engine/platform/device.h"
#include "engine/reflect/type_registry.h"
#include "foundation/scheduler/scheduler.h"
#include "sdk/native/bridge/reachability_handler.h"
#include "sdk/web/privacy/qk_eea_location_manager.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {

using engine::AdvertisingIdentifier;
using engine::Device;

void QKPrivacyManager::DisableEngineAnalyticsOnLoad() {
    Device::SetAnalyticsEnabled(false);
}

void QKPrivacyManager::Initialize(InitCallback callback) {
    initCallback = std::move(callback);
    FetchIdfa([this] { CheckShowingPopup(); });
}

void QKPrivacyManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged.Subscribe(
        this, &QKPrivacyManager::ReachabilityHandler_NetworkReachabilityStatusChanged);
    FindFirebaseModule();
}

void QKPrivacyManager::OnDestroyed() {
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged.Unsubscribe(
        this, &QKPrivacyManager::ReachabilityHandler_NetworkReachabilityStatusChanged);
    if (firebaseInitializeEvent != nullptr) {
        firebaseInitializeEvent->Unsubscribe(firebaseInitializeHandler);
    }
    SingletonBehaviour::OnDestroyed();
}

void QKPrivacyManager::OnPause(bool isPaused) {
    if (isPaused) {
        return;
    }
    CheckIdfa();
    const auto eraseIfDeleted = [this] {
        if (WasPersonalDataDeleted()) {
            TriggerDataDeletingActions();
        }
    };
    CheckUserStatus(eraseIfDeleted, /*isResponseTimeLimited=*/false);
}

void QKPrivacyManager::OnFocus(bool hasFocus) {
    if (hasFocus && std::exchange(isNeedShowFirstSystemPopupOnGameFocus, false)) {
        ShowFirstSystemPopup();
        FetchIdfa({});
    }
}

void QKPrivacyManager::ReachabilityHandler_NetworkReachabilityStatusChanged(NetworkStatus status) {
    if (WasPrivacyPopupsShown() && status != NetworkStatus::NotReachable && !WasIdfaSavedOnServer()) {
        TriggerAgreementSendActions();
    }
}

void QKPrivacyManager::FetchIdfa(engine::Action next) {
    Device::RequestAdvertisingIdentifier(engine::WhileAlive(this, [this, next](const AdvertisingIdentifier& answer) {
        if (answer.isTrackingEnabled) {
            idfa = answer.id;
        }
        After(0.0f, [this, next] { CheckUserStatus(next, /*isResponseTimeLimited=*/true); });
    }));
}

void QKPrivacyManager::CheckIdfa() {
    Device::RequestAdvertisingIdentifier(engine::WhileAlive(this, [this](const AdvertisingIdentifier& answer) {
        if (!answer.isTrackingEnabled) {
            return;
        }
        idfa = answer.id;
        if (SavedIdfa() != idfa) {
            TriggerAddUserIDFASendActions();
        }
    }));
}

void QKPrivacyManager::CheckShowingPopup() {
    if (WasPersonalDataDeleted()) {
        TriggerDataDeletingActions();
    } else if (WasPrivacyPopupsShown()) {
        TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, IsUserConsentAvailable());
        if (WasIdfaSavedOnServer()) {
            CheckIdfa();
        } else if (Device::IsOnline()) {
            TriggerAgreementSendActions();
        }
    } else if (Device::IsOnline()) {
        QKEeaLocationManager::RequestIsEeaLocation(
            engine::WhileAlive(this, [this](bool isInEea) { ProcessEeaCallback(isInEea); }));
    } else if (IsLastPositionInEurope()) {
        ShowFirstSystemPopup();
    } else {
        TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, true);
    }
}

void QKPrivacyManager::ProcessEeaCallback(bool isEEALocation) {
    IsLastPositionInEurope.Set(isEEALocation);
    if (isEEALocation) {
        ShowFirstSystemPopup();
    } else {
        TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, true);
    }
}

void QKPrivacyManager::TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable) {
    SetUserConsent(isConsentAvailable);
    Device::SetAnalyticsEnabled(true);
    FetchFirebaseId();
    SendStartPopupsAnalytics();
    if (initCallback) {
        initCallback(responseType);
    }
}

const engine::Type* QKPrivacyManager::FindClass(std::string_view qualifiedName) {
    return engine::TypeRegistry::Find(qualifiedName.substr(0, qualifiedName.find(',')));
}

void QKPrivacyManager::SetUserConsent(bool isConsentAvailable) {
    for (const std::string& name : QKPrivacySettings::Instance().ConsentApiClassesNamesIncludingAssemblies()) {
        const engine::Type* const type = FindClass(name);
        if (auto* const setConsent =
                type ? type->FindStaticMethod<void(bool)>(SET_USER_CONSENT_METHOD_NAME) : nullptr) {
            setConsent(isConsentAvailable);
        }
    }
}

void QKPrivacyManager::TriggerDataDeletingActions() {
    const engine::Action writeBackKeptValues = ClearPlayerPrefs();
    ShowDataDeletedSystemPopup();
    OnPersonalDataDeletingDetect.Raise();
    // The game answers by wiping the whole store, which holds its progress beside these. Without them every later
    // start would take the player for a new one, ask for consent and register them again.
    writeBackKeptValues();
}

void QKPrivacyManager::After(float seconds, engine::Action action) {
    if (foundation::Scheduler* const scheduler = foundation::Scheduler::Instance()) {
        scheduler->CallMethodWithDelay(this, std::move(action), seconds);
    }
}

}  // namespace sdk
