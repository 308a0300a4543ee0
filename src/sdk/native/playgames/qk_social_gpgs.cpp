/*
 * Carries the engine's social calls to static methods of the Java plug-in and turns its JSON
 * replies into engine objects. Activate stores the client id, registers the platform with the
 * engine and starts the plug-in. A load wraps the caller's callback in one that parses the reply
 * first: ReadRecords decodes a list, and ReadAchievements or ReadScores builds the objects from
 * it. The configuration held by the platform fills in the type, time scope and row count when the
 * caller names none.
 */
#include "sdk/native/playgames/qk_social_gpgs.h"

#include "foundation/logging/custom_debug.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"
#include "sdk/native/playgames/qk_achievement_gpgs.h"
#include "sdk/native/playgames/qk_gpgs_settings.h"
#include "sdk/native/playgames/qk_leaderboard_gpgs.h"
#include "sdk/native/playgames/qk_local_user_gpgs.h"
#include "sdk/native/playgames/qk_score_gpgs.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<QKSocialGPGS>;

/// None also when an entry is null, of which the codec would otherwise make a blank record.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(const std::string& json) {
    // Decoding into optionals keeps a null entry apart from a blank record. One null rejects the
    // whole list: three entries with a null in the middle give none, not two.
    const auto entries = ReadPluginReply<std::vector<std::optional<Record>>>(json);
    if (!entries) {
        return std::nullopt;
    }
    std::vector<Record> records;
    for (const std::optional<Record>& entry : *entries) {
        if (!entry) {
            return std::nullopt;
        }
        records.push_back(*entry);
    }
    return records;
}

// Interface is the achievement or the description interface. QKAchievementGPGS serves as both, so
// one reader and one plug-in request cover the two loads.
template <class Interface>
std::optional<social::List<Interface>> ReadAchievements(const std::string& json) {
    const auto records = ReadRecords<QKNativeAchievement>(json);
    if (!records) {
        return std::nullopt;
    }
    social::List<Interface> achievements;
    for (const QKNativeAchievement& record : *records) {
        achievements.push_back(std::make_shared<QKAchievementGPGS>(record));
    }
    return achievements;
}

template <class Interface>
void RequestAchievements(social::ListCallback<Interface> callback) {
    // Without a callback nobody could receive the list, so the plug-in is not asked.
    if (callback) {
        const auto onReply = [callback](const std::string& json) { callback(ReadAchievements<Interface>(json)); };
        Plugin::CallStatic(QKSocialGPGS::METHOD_LOAD_ACHIEVEMENTS, {QKAndroidJavaCallback::ProxyCallback(onReply)});
    }
}

social::List<social::IScore> ReadScores(const std::string& json, const std::string& boardId, QKLeaderboardType type) {
    std::vector<QKNativeScore> records;
    if (type != QKLeaderboardType::CurrentPlayer) {
        // The vector is still empty here, so it doubles as the fallback for an unreadable reply.
        records = ReadRecords<QKNativeScore>(json).value_or(records);
    } else if (const auto own = ReadPluginReply<QKNativeScore>(json)) {
        // For the current player the reply is one object and not an array; it becomes a list of
        // one.
        records = {*own};
    }
    social::List<social::IScore> scores;
    for (const QKNativeScore& record : records) {
        scores.push_back(std::make_shared<QKScoreGPGS>(boardId, record));
    }
    return scores;
}

}  // namespace

QKSocialGPGS& QKSocialGPGS::Instance() {
    static QKSocialGPGS instance;
    return instance;
}

QKSocialGPGS& QKSocialGPGS::Activate() {
    foundation::CustomDebug::Log("Activate social for Android");
    QKSocialGPGS& platform = Instance();
    const std::string& clientId = QKGPGSSettings::WebClientId();
    // An empty id is stored as none, which is what IsRequestAuthCode and GetServerAuthCode test.
    // It has to be set before METHOD_INIT, which passes it on.
    platform.webClientId = clientId.empty() ? std::nullopt : std::optional(clientId);
    social::Social::SetActive(platform);
    Plugin::CallStatic(METHOD_INIT, {platform.webClientId});
    return platform;
}

QKLeaderboardTimeSpan QKSocialGPGS::GetNativeTimeSpan(social::TimeScope timeScope) {
    switch (timeScope) {
        case social::TimeScope::Today:
            return QKLeaderboardTimeSpan::Daily;
        case social::TimeScope::Week:
            return QKLeaderboardTimeSpan::Weekly;
        // Covers AllTime and any value without a case of its own.
        default:
            return QKLeaderboardTimeSpan::AllTime;
    }
}

social::ILocalUser& QKSocialGPGS::localUser() {
    return QKLocalUserGPGS::Instance();
}

bool QKSocialGPGS::HasPermission(QKGooglePermission permission) const {
    return Plugin::CallStatic<bool>(METHOD_HAS_PERMISSION, {static_cast<int>(permission)});
}

void QKSocialGPGS::RequestPermission(QKGooglePermission permission, social::ResultCallback callback) {
    Plugin::CallStatic(METHOD_REQUEST_PERMISSION,
                       {static_cast<int>(permission), QKAndroidJavaCallback::ProxyCallback(std::move(callback))});
}

std::string QKSocialGPGS::GetServerAuthCode() const {
    return webClientId ? Plugin::CallStatic<std::string>(METHOD_GET_SERVER_AUTH_CODE) : "";
}

void QKSocialGPGS::SignOut() {
    Plugin::CallStatic(METHOD_SIGN_OUT);
}

std::shared_ptr<social::IAchievement> QKSocialGPGS::CreateAchievement() {
    return std::make_shared<QKAchievementGPGS>();
}

void QKSocialGPGS::ReportProgress(const std::string& achievementId, double progress, social::ResultCallback callback) {
    // The comparison is exact, so 99.99 counts as incomplete. In that case the callback gets false
    // before this method returns, and the caller must be ready for an answer within its own call.
    if (progress == QKAchievementGPGS::kComplete) {
        Plugin::CallStatic(METHOD_UNLOCK_ACHIEVEMENT,
                           {achievementId, QKAndroidJavaCallback::ProxyCallback(std::move(callback))});
    } else if (callback) {
        callback(false);
    }
}

void QKSocialGPGS::LoadAchievementDescriptions(social::ListCallback<social::IAchievementDescription> callback) {
    RequestAchievements<social::IAchievementDescription>(std::move(callback));
}

void QKSocialGPGS::LoadAchievements(social::ListCallback<social::IAchievement> callback) {
    RequestAchievements<social::IAchievement>(std::move(callback));
}

void QKSocialGPGS::ShowAchievementsUI() {
    Plugin::CallStatic(METHOD_SHOW_ACHIEVEMENTS_UI);
}

std::shared_ptr<social::ILeaderboard> QKSocialGPGS::CreateLeaderboard() {
    // Takes the type and time scope configured at this moment; the row count is not passed on.
    return std::make_shared<QKLeaderboardGPGS>(leaderboardConfig.leaderboardType, leaderboardConfig.timeScope);
}

void QKSocialGPGS::ReportScore(std::int64_t score, const std::string& leaderboardId, social::ResultCallback callback) {
    Plugin::CallStatic(METHOD_SUBMIT_SCORE,
                       {score, leaderboardId, QKAndroidJavaCallback::ProxyCallback(std::move(callback))});
}

void QKSocialGPGS::LoadScores(const std::string& leaderboardID, social::ListCallback<social::IScore> callback) {
    // With the default configuration this asks for the current player over all time, so the list
    // holds at most one score.
    LoadScores(leaderboardID, leaderboardConfig.leaderboardType, leaderboardConfig.timeScope,
               leaderboardConfig.rowCount, std::move(callback));
}

void QKSocialGPGS::LoadScores(const std::string& leaderboardID, QKLeaderboardType type, social::TimeScope timeScope,
                              int rowCount, social::ListCallback<social::IScore> callback) {
    if (!callback) {
        return;
    }
    // Copies the id, the type and the callback, since a reply may come after this call has
    // returned and its reference parameters are gone.
    const auto onReply = [leaderboardID, type, callback](const std::string& json) {
        callback(json.empty() ? std::nullopt : std::optional(ReadScores(json, leaderboardID, type)));
    };
    // The type and time span travel as the positions of their enum values: Centered over a week
    // goes as 1 and 1.
    Plugin::CallStatic(METHOD_LOAD_SCORES,
                       {leaderboardID, static_cast<int>(type), static_cast<int>(GetNativeTimeSpan(timeScope)), rowCount,
                        QKAndroidJavaCallback::ProxyCallback(onReply)});
}

void QKSocialGPGS::LoadScores(social::ILeaderboard& board, social::ResultCallback callback) {
    board.LoadScores(std::move(callback));
}

void QKSocialGPGS::ShowLeaderboardUI() {
    Plugin::CallStatic(METHOD_SHOW_LEADERBOARD_UI);
}

}  // namespace sdk
