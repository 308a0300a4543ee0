#pragma once

#include "engine/core/errors.h"
#include "sdk/native/playgames/qk_social_gpgs.h"

namespace sdk {

/// A view of one leaderboard. Always owned by a `std::shared_ptr`, so that it can outlast a load.
class QKLeaderboardGPGS final : public social::ILeaderboard, public std::enable_shared_from_this<QKLeaderboardGPGS> {
public:
    static constexpr const char* DEFAULT_TITLE = "Default";
    static constexpr unsigned DEFAULT_MAX_RANGE = 25;
    static constexpr QKLeaderboardType DEFAULT_LEADERBOARD_TYPE = QKLeaderboardType::CurrentPlayer;
    static constexpr social::TimeScope DEFAULT_TIME_SCOPE = social::TimeScope::AllTime;

    explicit QKLeaderboardGPGS(QKLeaderboardType type = DEFAULT_LEADERBOARD_TYPE,
                               social::TimeScope scope = DEFAULT_TIME_SCOPE)
        : leaderboardType(type), _timeScope(scope) {}

    /// A board of other players goes on to load the local user's score, and succeeds only if there is one.
    void LoadScores(social::ResultCallback callback) override;
    void LoadLocalUserScore(social::ResultCallback callback);
    bool loading() const override { return _isLoading; }

    const std::string& id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    std::string title() const override { return DEFAULT_TITLE; }
    unsigned maxRange() const override { return DEFAULT_MAX_RANGE; }
    social::TimeScope timeScope() const override { return _timeScope; }
    void SetTimeScope(social::TimeScope scope) override { _timeScope = scope; }
    QKLeaderboardType LeaderboardType() const { return leaderboardType; }
    void SetLeaderboardType(QKLeaderboardType type) { leaderboardType = type; }

    std::shared_ptr<social::IScore> localUserScore() const override { return _localUserScore; }
    const social::List<social::IScore>& scores() const override { return _scores; }

    social::Range range() const override { throw engine::NotImplementedError(); }
    void SetRange(social::Range) override { throw engine::NotImplementedError(); }
    social::UserScope userScope() const override { throw engine::NotImplementedError(); }
    void SetUserScope(social::UserScope) override { throw engine::NotImplementedError(); }
    void SetUserFilter(const std::vector<std::string>&) override { throw engine::NotImplementedError(); }

private:
    /// Hands at least one score to `onScores`; with none, the load has failed.
    void Request(QKLeaderboardType type, int rowCount, const social::ResultCallback& callback,
                 std::function<void(const social::List<social::IScore>&)> onScores);
    void Finish(const social::ResultCallback& callback, bool success);

    QKLeaderboardType leaderboardType;
    social::TimeScope _timeScope;
    std::string _id;
    bool _isLoading = false;
    std::shared_ptr<social::IScore> _localUserScore;
    social::List<social::IScore> _scores;
};

}  // namespace sdk
