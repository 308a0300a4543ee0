#pragma once

#include "desktop/phone/games_account_plugin.h"

namespace desktop {

/// The achievements and leaderboards of Play Games, for as long as the game runs. The player has every leaderboard to
/// themselves. Without a connection a report fails and a load gives an empty text.
class GamesRecordsPlugin final : public Plugin {
public:
    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        int points = 0;
        /// 0 for an achievement that is unlocked in one go.
        int totalSteps = 0;
        int currentSteps = 0;
        std::optional<engine::DateTime> unlockedAt;
    };

    explicit GamesRecordsPlugin(const GamesAccountPlugin& account);

    /// As the publisher would in the store's console. There are none to begin with.
    void Publish(Achievement achievement) { _achievements.push_back(std::move(achievement)); }

private:
    struct Score {
        std::int64_t value = 0;
        engine::DateTime reportedAt;
    };

    void Unlock(const std::string& id, const Callback& callback);
    void LoadAchievements(const Callback& callback);
    void SubmitScore(std::int64_t value, const std::string& boardId, const Callback& callback);
    void LoadScores(const std::string& boardId, int type, int timeSpan, int rowCount, const Callback& callback);

    const GamesAccountPlugin& _account;
    std::vector<Achievement> _achievements;
    std::map<std::string, Score> _bestScores;
};

}  // namespace desktop
