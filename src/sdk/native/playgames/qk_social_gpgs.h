/*
 * Declares the platform object that serves leaderboards, achievements, permissions and sign-out,
 * with the enums and settings its calls take. The constructor is private and Instance alone calls
 * it. Activate has to store a client id before GetServerAuthCode can ask for a code.
 * CreateLeaderboard and the short LoadScores both read leaderboardConfig, so one change to it
 * affects both.
 */
#pragma once

#include "engine/platform/social.h"

namespace sdk {

namespace social = engine::social;

// Sent to the plug-in by position, from Profile as 0 to GamesLite as 2, so reordering the values
// or inserting one before the end changes which permission is asked for.
enum class QKGooglePermission { Profile, DriveAppFolder, GamesLite };
// Also sent by position. The type decides the form of the reply too: ReadScores expects a single
// object for CurrentPlayer and an array for the other two.
enum class QKLeaderboardType { CurrentPlayer, Centered, Top };
// The plug-in's own spans, to which GetNativeTimeSpan maps the engine's TimeScope. Their order is
// fixed as well, because their numbers are sent.
enum class QKLeaderboardTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardConfiguration {
    QKLeaderboardType leaderboardType = QKLeaderboardType::CurrentPlayer;
    social::TimeScope timeScope = social::TimeScope::AllTime;
    // Read by the short LoadScores; the long one takes its count from the caller.
    int rowCount = 25;
};

/// The engine's social platform, over the publisher's Play Games plug-in.
class QKSocialGPGS final : public social::ISocialPlatform {
public:
    // Each of these texts has to equal the name of a static method on the Java side, since the
    // call finds its method by name.
    static constexpr const char* METHOD_INIT = "QKSocialGPGSInit";
    static constexpr const char* METHOD_HAS_PERMISSION = "QKSocialGPGSHasPermission";
    static constexpr const char* METHOD_REQUEST_PERMISSION = "QKSocialGPGSRequestPermission";
    static constexpr const char* METHOD_SUBMIT_SCORE = "QKSocialGPGSSubmitScore";
    static constexpr const char* METHOD_UNLOCK_ACHIEVEMENT = "QKSocialGPGSUnlockAchievement";
    static constexpr const char* METHOD_INCREMENT_ACHIEVEMENT = "QKSocialGPGSIncrementAchievement";
    static constexpr const char* METHOD_LOAD_ACHIEVEMENTS = "QKSocialGPGSLoadAchievements";
    static constexpr const char* METHOD_SHOW_ACHIEVEMENTS_UI = "QKSocialGPGSShowAchievementsUI";
    static constexpr const char* METHOD_SHOW_LEADERBOARD_UI = "QKSocialGPGSShowLeaderboardUI";
    static constexpr const char* METHOD_LOAD_SCORES = "QKSocialGPGSLoadScores";
    static constexpr const char* METHOD_GET_SERVER_AUTH_CODE = "QKSocialGPGSGetServerAuthCode";
    static constexpr const char* METHOD_SIGN_OUT = "QKSocialGPGSSignOut";

    static QKSocialGPGS& Instance();
    /// Makes this the engine's active platform and starts the plug-in.
    static QKSocialGPGS& Activate();
    static QKLeaderboardTimeSpan GetNativeTimeSpan(social::TimeScope timeScope);

    social::ILocalUser& localUser() override;
    bool HasPermission(QKGooglePermission permission) const;
    void RequestPermission(QKGooglePermission permission, social::ResultCallback callback);
    // Can become true only through Activate, the one place that sets the id.
    bool IsRequestAuthCode() const { return webClientId.has_value(); }
    /// Empty without a web client id.
    std::string GetServerAuthCode() const;
    void SignOut();

    std::shared_ptr<social::IAchievement> CreateAchievement() override;
    /// Only a progress of exactly 100 is sent; any other fails at once.
    void ReportProgress(const std::string& achievementId, double progress, social::ResultCallback callback) override;
    void LoadAchievementDescriptions(social::ListCallback<social::IAchievementDescription> callback) override;
    void LoadAchievements(social::ListCallback<social::IAchievement> callback) override;
    void ShowAchievementsUI() override;

    const LeaderboardConfiguration& LeaderboardConfig() const { return leaderboardConfig; }
    // Affects later calls only; a request already sent keeps the values it was given.
    void SetLeaderboardConfig(const LeaderboardConfiguration& config) { leaderboardConfig = config; }
    std::shared_ptr<social::ILeaderboard> CreateLeaderboard() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, social::ResultCallback callback) override;
    void LoadScores(const std::string& leaderboardID, social::ListCallback<social::IScore> callback) override;
    /// An empty reply gives none, and an unreadable one an empty list.
    void LoadScores(const std::string& leaderboardID, QKLeaderboardType type, social::TimeScope timeScope, int rowCount,
                    social::ListCallback<social::IScore> callback);
    void LoadScores(social::ILeaderboard& board, social::ResultCallback callback) override;
    // Asks the board itself, as the platform keeps no record of running loads.
    bool GetLoading(const social::ILeaderboard& board) const override { return board.loading(); }
    void ShowLeaderboardUI() override;

    // These do nothing and never call back. Sign in through `localUser`.
    void IncrementAchievement(const std::string& /*achievementID*/, int /*steps*/, const social::ResultCallback&) {}
    void LoadUsers(const std::vector<std::string>&, social::ListCallback<social::IUserProfile>) override {}
    void Authenticate(social::ILocalUser&, social::ResultCallback) override {}
    void Authenticate(social::ILocalUser&, social::MessageCallback) override {}
    void LoadFriends(social::ILocalUser&, social::ResultCallback) override {}

private:
    QKSocialGPGS() = default;

    // Never holds an empty text, because Activate stores an empty id as none.
    std::optional<std::string> webClientId;
    LeaderboardConfiguration leaderboardConfig;
};

}  // namespace sdk
