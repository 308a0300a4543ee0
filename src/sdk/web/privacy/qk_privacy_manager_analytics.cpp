// The analytics module is optional, so it is reached by name. It describes these static methods:
//   void LogEvent(const std::string& name)
//   void FetchInstanceId(std::function<void(const std::string& id)> callback)
//   engine::Event<>& OnInitialize()

#include "sdk/web/privacy/qk_privacy_manager.h"

namespace sdk {

void QKPrivacyManager::FindFirebaseModule() {
    firebaseClassType = FindClass(FIREBASE_CLASS_NAME_INCLUDING_ASSEMBLY);
    if (firebaseClassType == nullptr) {
        return;
    }
    firebaseLogEventMethodInfo =
        firebaseClassType->FindStaticMethod<void(const std::string&)>(FIREBASE_LOG_SIMPLE_EVENT_METHOD_NAME);
    if (auto* const getEvent =
            firebaseClassType->FindStaticMethod<engine::Event<>&()>(FIREBASE_INITIALIZE_EVENT_NAME)) {
        firebaseInitializeEvent = &getEvent();
        firebaseInitializeHandler = {this, &QKPrivacyManager::QKFirebaseManager_OnInitialize};
        firebaseInitializeEvent->Subscribe(firebaseInitializeHandler);
    }
}

void QKPrivacyManager::QKFirebaseManager_OnInitialize() {
    isFirebaseAnalyticsInitialized = true;
    SendStartPopupsAnalytics();
}

void QKPrivacyManager::FetchFirebaseId() {
    using Fetch = void(std::function<void(const std::string&)>);
    Fetch* const fetch = firebaseClassType
                             ? firebaseClassType->FindStaticMethod<Fetch>(FIREBASE_FETCH_INSTANCE_ID_METHOD_NAME)
                             : nullptr;
    if (fetch == nullptr) {
        return;
    }
    fetch(engine::WhileAlive(this, [this](const std::string& id) {
        if (!id.empty() && id != SavedFirebaseId()) {
            firebaseId = id;
            TriggerAddFirebaseIdSendActions();
        }
    }));
}

void QKPrivacyManager::SendStartPopupsAnalytics() {
    if (firebaseClassType != nullptr && !isFirebaseAnalyticsInitialized) {
        return;
    }
    for (const SavedValue<int>& counter :
         {TermsOfUsePopupShowCount, TermsOfUsePopupAcceptClickCount, TermsOfUsePopupDetailsClickCount,
          ConsentPopupShowCount, ConsentPopupAcceptClickCount, ConsentPopupDenyClickCount}) {
        SendAnalytics(counter.key, counter());
        counter.Set(0);
    }
}

void QKPrivacyManager::SendDeletedDataPopupAnalytics() {
    SendAnalytics(DELETED_DATA_POPUP_SHOW, 1);
}

void QKPrivacyManager::SendAnalytics(const std::string& name, int count) const {
    if (firebaseLogEventMethodInfo == nullptr || !isFirebaseAnalyticsInitialized) {
        return;
    }
    for (int sent = 0; sent < count; ++sent) {
        firebaseLogEventMethodInfo(name);
    }
}

}  // namespace sdk
