/*
 * Answers the game's calls about achievements and scores out of two containers in memory, and
 * reports each result through the callback passed with the call. The account's connection decides
 * every answer, and a report made without it is dropped rather than queued. An achievement must be
 * published before it can be unlocked, whereas a board comes into being with its first score.
 */
#include "desktop/phone/games_records_plugin.h"

#include <nlohmann/json.hpp>

#include "engine/platform/foreign_json.h"

namespace desktop {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUnlocked = 0;
constexpr int kRevealed = 1;
constexpr int kStandard = 0;
constexpr int kIncremental = 1;
constexpr int kCurrentPlayerBoard = 0;

// Rounds down to whole milliseconds, also before the epoch: -0.5 ms becomes -1.
std::int64_t ToTimestamp(engine::DateTime moment) {
    return std::chrono::floor<std::chrono::milliseconds>(moment).time_since_epoch().count();
}

// The state follows from unlockedAt alone, not from the steps. A locked achievement gets the
// timestamp 0.
Json ToJson(const GamesRecordsPlugin::Achievement& achievement) {
    return {
        {"id", achievement.id},
        {"name", achievement.name},
        {"description", achievement.description},
        {"xpValue", achievement.points},
        {"state", achievement.unlockedAt ? kUnlocked : kRevealed},
        {"type", achievement.totalSteps > 0 ? kIncremental : kStandard},
        {"lastUpdatedTimestamp", ToTimestamp(achievement.unlockedAt.value_or(engine::DateTime()))},
        {"currentSteps", achievement.currentSteps},
        {"totalSteps", achievement.totalSteps},
        {"revealedImageUri", ""},
        {"unlockedImageUri", ""},
    };
}

}  // namespace

GamesRecordsPlugin::GamesRecordsPlugin(const GamesAccountPlugin& account) : _account(account) {
    engine::JavaObject& java = DefineModule("QKSocialGPGS");
    java.Define("QKSocialGPGSUnlockAchievement", this, &GamesRecordsPlugin::Unlock);
    java.Define("QKSocialGPGSLoadAchievements", this, &GamesRecordsPlugin::LoadAchievements);
    java.Define("QKSocialGPGSSubmitScore", this, &GamesRecordsPlugin::SubmitScore);
    java.Define("QKSocialGPGSLoadScores", this, &GamesRecordsPlugin::LoadScores);
    // These screens belong to the store's own app, which the simulated phone does not have.
    java.Define("QKSocialGPGSShowAchievementsUI", [] {});
    java.Define("QKSocialGPGSShowLeaderboardUI", [] {});
}

// Unlocking twice succeeds both times but keeps the first time. An unknown id fails just as a
// missing connection does.
void GamesRecordsPlugin::Unlock(const std::string& id, const Callback& callback) {
    const auto found = std::ranges::find(_achievements, id, &Achievement::id);
    const bool succeeds = _account.IsConnected() && found != _achievements.end();
    if (succeeds && !found->unlockedAt) {
        found->unlockedAt = engine::Time::UtcNow();
        // An achievement of 5 steps then reads 5 of 5; one without steps stays at 0.
        found->currentSteps = found->totalSteps;
    }
    callback.Post({succeeds});
}

void GamesRecordsPlugin::LoadAchievements(const Callback& callback) {
    Json list = Json::array();
    std::ranges::transform(_achievements, std::back_inserter(list), ToJson);
    callback.Post({_account.IsConnected() ? engine::ToJsonText(list) : ""});
}

void GamesRecordsPlugin::SubmitScore(std::int64_t value, const std::string& boardId, const Callback& callback) {
    // The contains check comes first so that a first score counts even when it is 0 or negative.
    // After a 500, neither a 300 nor another 500 changes the entry or its time.
    if (_account.IsConnected() && (!_bestScores.contains(boardId) || value > _bestScores[boardId].value)) {
        _bestScores[boardId] = {value, engine::Time::UtcNow()};
    }
    // A score below the best is still a successful report.
    callback.Post({_account.IsConnected()});
}

void GamesRecordsPlugin::LoadScores(const std::string& boardId, int type, int /*timeSpan*/, int /*rowCount*/,
                                    const Callback& callback) {
    const auto best = _bestScores.find(boardId);
    if (!_account.IsConnected() || best == _bestScores.end()) {
        callback.Post({""});
        return;
    }
    const Json row = {
        {"score", best->second.value},
        {"timestampMillis", ToTimestamp(best->second.reportedAt)},
        {"displayScore", std::to_string(best->second.value)},
        {"playerId", GamesAccountPlugin::kPlayerId},
        {"rank", 1},
    };
    // The current player's board is a single object; any other type gets an array with that one
    // row.
    callback.Post({engine::ToJsonText(type == kCurrentPlayerBoard ? row : Json::array({row}))});
}

}  // namespace desktop
