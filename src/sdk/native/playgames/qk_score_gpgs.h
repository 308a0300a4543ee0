/*
 * Presents a score record from the plug-in as the engine's IScore. The setters change only this
 * object's copy; ReportScore then sends the present value and leaderboard id through QKSocialGPGS.
 */
#pragma once

#include "sdk/native/playgames/native_records.h"
#include "sdk/native/playgames/qk_social_gpgs.h"

namespace sdk {

/// One row of a leaderboard.
class QKScoreGPGS final : public social::IScore {
public:
    QKScoreGPGS(std::string leaderboardId, QKNativeScore score)
        : _leaderboardId(std::move(leaderboardId)), _record(std::move(score)) {}

    const std::string& leaderboardID() const override { return _leaderboardId; }
    void SetLeaderboardID(std::string id) override { _leaderboardId = std::move(id); }
    std::int64_t value() const override { return _record.score; }
    // Only the number changes: the formatted text, the rank and the player id stay as they were
    // loaded.
    void SetValue(std::int64_t value) override { _record.score = value; }
    engine::DateTime date() const override { return _record.Date(); }
    const std::string& formattedValue() const override { return _record.displayScore; }
    const std::string& userID() const override { return _record.playerId; }
    int rank() const override { return static_cast<int>(_record.rank); }

    void ReportScore(social::ResultCallback callback) override {
        QKSocialGPGS::Instance().ReportScore(value(), _leaderboardId, std::move(callback));
    }

private:
    std::string _leaderboardId;
    QKNativeScore _record;
};

}  // namespace sdk
