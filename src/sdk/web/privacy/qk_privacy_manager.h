#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "sdk/native/bridge/reachability.h"
#include "sdk/web/privacy/privacy_preferences.h"

namespace engine {
struct WebRequest;
}

namespace sdk {

enum class PrivacyPluginResponse { None, AppInitializationAvailable };

/// The gate of the start: asks for consent where that is needed, hands the answer to every module that wants it, keeps
/// the player's record on the user-storage server, and wipes the device when that record has been erased.
///
/// A module takes consent by describing a static `void SetUserConsent(bool)`, and being named in `QKPrivacySettings`.
class QKPrivacyManager final : public foundation::SingletonBehaviour<QKPrivacyManager>, public PrivacyPreferences {
public:
    using InitCallback = std::function<void(PrivacyPluginResponse)>;
    /// The address is empty on a failure.
    using UriCallback = std::function<void(bool isSuccess, const std::string& uri)>;

    static constexpr const char* SET_USER_CONSENT_METHOD_NAME = "SetUserConsent";
    static constexpr const char* FIREBASE_CLASS_NAME_INCLUDING_ASSEMBLY = "QKFirebaseManager, Modules.Firebase";
    static constexpr const char* FIREBASE_FETCH_INSTANCE_ID_METHOD_NAME = "FetchInstanceId";
    static constexpr const char* FIREBASE_LOG_SIMPLE_EVENT_METHOD_NAME = "LogEvent";
    static constexpr const char* FIREBASE_INITIALIZE_EVENT_NAME = "OnInitialize";
    static constexpr const char* DELETED_DATA_POPUP_SHOW = "deleted_data_popup_show";

    static constexpr const char* DEFAULT_HEADER_NAME = "Content-Type";
    static constexpr const char* DEFAULT_HEADER_VALUE = "application/json";
    static constexpr int SUCCESS_RESPONSE_CODE = 200;
    static constexpr const char* PLATFORM_TYPE = "ANDROID";

    static inline engine::Event<> OnFirstGDPRPopupReadyToShow;
    /// The store has just been wiped, and the game must not go on.
    static inline engine::Event<> OnPersonalDataDeletingDetect;

    /// Runs before the first scene. The flow switches the analytics on again when it releases the start.
    static void DisableEngineAnalyticsOnLoad();

    /// Calls back when the other modules may start, which after an erase is never.
    void Initialize(InitCallback callback);

    bool IsPrivacyButtonAvailable() const { return WasPrivacyPopupsShown(); }
    /// The terms page, with a token that opens a registered player's own record. Answers within two seconds.
    void GetTermsAndPolicyURI(UriCallback callback);

    const std::string& Idfa() const { return idfa; }
    /// None is ignored.
    void SetIdfa(const std::optional<std::string>& value) { idfa = value.value_or(idfa); }

private:
    /// Gets the body of a successful reply, and none after any failure.
    using ReplyHandler = std::function<void(const std::optional<std::string>& body)>;

    /// `qualifiedName` is "Class, Module". Null when there is no such class.
    static const engine::Type* FindClass(std::string_view qualifiedName);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void ReachabilityHandler_NetworkReachabilityStatusChanged(NetworkStatus status);

    // The flow.
    void FetchIdfa(engine::Action next);
    void CheckIdfa();
    void CheckShowingPopup();
    void ProcessEeaCallback(bool isEEALocation);
    void TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable);
    static void SetUserConsent(bool isConsentAvailable);
    void TriggerDataDeletingActions();
    /// In game time, and only while this manager exists.
    void After(float seconds, engine::Action action);

    // The dialogs.
    void ShowFirstSystemPopup();
    void FirstPopupFirstButtonClick();
    void FirstPopupSecondButtonClick();
    void ShowSecondSystemPopup();
    void SecondPopupFirstButtonClick();
    void SecondPopupSecondButtonClick();
    void ClickedSecondPopupButton(bool isAcceptButton);
    void ShowDataDeletedSystemPopup();

    // The server. A `Trigger` starts a chain of attempts unless one is under way.
    void CheckUserStatus(engine::Action callback, bool isResponseTimeLimited);
    static void ApplyUserStatus(const std::optional<std::string>& body);
    void TriggerAgreementSendActions();
    void TriggerAddUserIDFASendActions();
    void TriggerAddFirebaseIdSendActions();
    void SendAgreementMessage();
    void SendAddUserIdfaMessage();
    void SendAddUserFirebaseIdMessage();
    /// Runs `send` again later unless `accept` takes the reply.
    void Post(const std::string& path, std::string body, void (QKPrivacyManager::*send)(),
              std::function<bool(const std::string& reply)> accept);
    void Send(const engine::WebRequest& request, ReplyHandler onReply);

    // The optional analytics module.
    void FindFirebaseModule();
    void QKFirebaseManager_OnInitialize();
    void FetchFirebaseId();
    void SendStartPopupsAnalytics();
    void SendDeletedDataPopupAnalytics();
    void SendAnalytics(const std::string& name, int count) const;

    InitCallback initCallback;
    std::string idfa;
    std::string firebaseId;
    bool isNeedShowFirstSystemPopupOnGameFocus = false;
    bool isDataDeletedPopupShown = false;
    bool isAgreementSendScheduled = false;
    bool isAddUserIDFASendScheduled = false;
    bool isAddFirebaseIdSendScheduled = false;

    const engine::Type* firebaseClassType = nullptr;
    void (*firebaseLogEventMethodInfo)(const std::string& name) = nullptr;
    engine::Event<>* firebaseInitializeEvent = nullptr;
    engine::Event<>::Handler firebaseInitializeHandler;
    bool isFirebaseAnalyticsInitialized = false;
};

}  // namespace sdk
