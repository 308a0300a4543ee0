
#include "engine/platform/device.h"
#include "engine/platform/web.h"
#include "engine/platform/web_address.h"
#include "foundation/json/json_convert.h"
#include "sdk/web/privacy/qk_privacy_manager.h"
#include "sdk/web/privacy/qk_privacy_settings.h"
#include "sdk/web/privacy/user_storage_messages.h"
#include "sdk/web/privacy/user_storage_reply.h"

namespace sdk {
namespace {

using foundation::JsonConvert;

constexpr float kStatusWaitSeconds = 0.5f;
constexpr double kTokenTimeoutSeconds = 2.0;
constexpr double kDefaultTimeoutSeconds = 60.0;

engine::BasicCredentials DefaultCredentials() {
    return {QKPrivacySettings::AppId(), QKPrivacySettings::SecretKey()};
}

engine::WebRequest Request(const std::string& path, double timeoutSeconds) {
    return {
        .url = QKPrivacySettings::ServerUri() + path,
        .credentials = DefaultCredentials(),
        .timeoutSeconds = timeoutSeconds,
    };
}

engine::WebRequest JsonRequest(const std::string& path) {
    engine::WebRequest request = Request(path, kDefaultTimeoutSeconds);
    request.headers[QKPrivacyManager::DEFAULT_HEADER_NAME] = QKPrivacyManager::DEFAULT_HEADER_VALUE;
    return request;
}

/// The id becomes a segment of later addresses, where dots alone would lead to another resource.
bool IsUsableId(const std::string& id) {
    constexpr std::size_t kLongestId = 1024;
    return id.find_first_not_of(". ") != std::string::npos && id.size() <= kLongestId;
}

}  // namespace

void QKPrivacyManager::CheckUserStatus(engine::Action callback, bool isResponseTimeLimited) {
    const auto finishOnce = [pending = std::make_shared<engine::Action>(std::move(callback))] {
        if (const engine::Action finish = std::exchange(*pending, nullptr)) {
            finish();
        }
    };
    if (UserId().empty()) {
        finishOnce();
        return;
    }
    if (isResponseTimeLimited) {
        After(kStatusWaitSeconds, finishOnce);
    }
    Send(JsonRequest("/user/" + engine::PercentEncode(UserId())), [finishOnce](const auto& body) {
        ApplyUserStatus(body);
        finishOnce();
    });
}

void QKPrivacyManager::ApplyUserStatus(const std::optional<std::string>& body) {
    const auto reply = body ? ReadReply<CheckUserStateResponseMessage>(*body) : std::nullopt;
    if (!reply) {
        return;
    }
    if (reply->userStatus != "ACTIVE") {
        WasPersonalDataDeleted.Set(true);
    }
    if (reply->targeting != IsUserConsentAvailable()) {
        IsUserConsentAvailable.Set(reply->targeting);
        SetUserConsent(reply->targeting);
    }
}

void QKPrivacyManager::GetTermsAndPolicyURI(UriCallback callback) {
    if (!callback) {
        callback = [](bool, const std::string&) {};
    }
    if (UserId().empty()) {
        callback(true, QKPrivacySettings::TermsOfUseUri());
        return;
    }
    Send(Request("/user/token/" + engine::PercentEncode(UserId()), kTokenTimeoutSeconds), [callback](
                                                                                              const auto& token) {
        if (!token) {
            callback(false, "");
            return;
        }
        callback(true, fmt::format("{}?token={}{}", QKPrivacySettings::TermsOfUseUri(), engine::PercentEncode(*token),
                                   QKPrivacySettings::IsDebugBuild() ? "&dev=true" : ""));
    });
}

void QKPrivacyManager::TriggerAgreementSendActions() {
    if (!std::exchange(isAgreementSendScheduled, true)) {
        SendAgreementMessage();
    }
}

void QKPrivacyManager::TriggerAddUserIDFASendActions() {
    if (!std::exchange(isAddUserIDFASendScheduled, true)) {
        SendAddUserIdfaMessage();
    }
}

void QKPrivacyManager::TriggerAddFirebaseIdSendActions() {
    if (!std::exchange(isAddFirebaseIdSendScheduled, true)) {
        SendAddUserFirebaseIdMessage();
    }
}

void QKPrivacyManager::SendAgreementMessage() {
    const AcceptMessage message{
        .appId = QKPrivacySettings::AppId(),
        .idfa = idfa,
        .idfv = engine::Device::UniqueIdentifier(),
        .osType = PLATFORM_TYPE,
        .targeting = IsUserConsentAvailable(),
    };
    const auto accept = [this, message](const std::string& body) {
        const auto reply = ReadReply<AcceptResponseMessage>(body);
        if (!reply || !IsUsableId(reply->id)) {
            return false;
        }
        SavedIdfa.Set(message.idfa);
        WasIdfaSavedOnServer.Set(true);
        UserId.Set(reply->id);
        isAgreementSendScheduled = false;
        return true;
    };
    Post("/user", JsonConvert::SerializeObject(message), &QKPrivacyManager::SendAgreementMessage, accept);
}

void QKPrivacyManager::SendAddUserIdfaMessage() {
    if (idfa.empty() || UserId().empty()) {
        isAddUserIDFASendScheduled = false;
        return;
    }
    const AddIDFAMessage message{.appId = QKPrivacySettings::AppId(), .idfa = idfa, .userId = UserId()};
    const auto accept = [this, message](const std::string&) {
        SavedIdfa.Set(message.idfa);
        isAddUserIDFASendScheduled = false;
        return true;
    };
    Post("/user/idfa", JsonConvert::SerializeObject(message), &QKPrivacyManager::SendAddUserIdfaMessage, accept);
}

void QKPrivacyManager::SendAddUserFirebaseIdMessage() {
    if (firebaseId.empty() || UserId().empty()) {
        isAddFirebaseIdSendScheduled = false;
        return;
    }
    const AddFirebaseIdMessage message{.firebaseId = firebaseId, .userId = UserId()};
    const auto accept = [this, message](const std::string&) {
        SavedFirebaseId.Set(message.firebaseId);
        isAddFirebaseIdSendScheduled = false;
        return true;
    };
    Post("/user/firebase", JsonConvert::SerializeObject(message), &QKPrivacyManager::SendAddUserFirebaseIdMessage,
         accept);
}

void QKPrivacyManager::Post(const std::string& path, std::string body, void (QKPrivacyManager::*send)(),
                            std::function<bool(const std::string& reply)> accept) {
    engine::WebRequest request = JsonRequest(path);
    request.method = engine::WebMethod::Post;
    request.body = std::move(body);
    Send(request, [this, send, accept = std::move(accept)](const auto& reply) {
        if (!reply || !accept(*reply)) {
            After(QKPrivacySettings::SecondsForSendDataOnServer(), std::bind_front(send, this));
        }
    });
}

void QKPrivacyManager::Send(const engine::WebRequest& request, ReplyHandler onReply) {
    const auto sending = engine::Web::Send(request);
    sending.OnCompleted(engine::WhileAlive(this, [sending, onReply = std::move(onReply)] {
        const std::optional<engine::WebResponse> response = sending.Result();
        onReply(response && response->status == SUCCESS_RESPONSE_CODE ? std::optional(response->body) : std::nullopt);
    }));
}

}  // namespace sdk
