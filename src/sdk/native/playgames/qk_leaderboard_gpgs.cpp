/*
 * Loads a leaderboard through QKSocialGPGS in one request, or in two that follow each other.
 * LoadScores stores the list and, unless the board is of the CurrentPlayer type, goes on to
 * LoadLocalUserScore. Both go through Request and end in Finish, which reports the outcome.
 */
#include "sdk/native/playgames/qk_leaderboard_gpgs.h"

namespace sdk {

void QKLeaderboardGPGS::LoadScores(social::ResultCallback callback) {
    Request(leaderboardType, static_cast<int>(maxRange()), callback, [this, callback](const auto& loaded) {
        // Stored before the second request, so the list stays even if that request fails.
        _scores = loaded;
        if (leaderboardType == QKLeaderboardType::CurrentPlayer) {
            Finish(callback, true);
        } else {
            LoadLocalUserScore(callback);
        }
    });
}

void QKLeaderboardGPGS::LoadLocalUserScore(social::ResultCallback callback) {
    constexpr int kNoRowCount = -1;
    Request(QKLeaderboardType::CurrentPlayer, kNoRowCount, callback, [this, callback](const auto& loaded) {
        // Taking the front is valid because Request passes on only lists that are not empty.
        _localUserScore = loaded.front();
        Finish(callback, true);
    });
}

void QKLeaderboardGPGS::Request(QKLeaderboardType type, int rowCount, const social::ResultCallback& callback,
                                std::function<void(const social::List<social::IScore>&)> onScores) {
    _isLoading = true;
    // The handlers hold a bare this, so self is what keeps the board alive until the answer
    // arrives.
    const auto onAnswer = [self = shared_from_this(), callback, onScores = std::move(onScores)](const auto& loaded) {
        if (loaded && !loaded->empty()) {
            onScores(*loaded);
        } else {
            self->Finish(callback, false);
        }
    };
    QKSocialGPGS::Instance().LoadScores(_id, type, _timeScope, rowCount, onAnswer);
}

void QKLeaderboardGPGS::Finish(const social::ResultCallback& callback, bool success) {
    // Cleared before the callback, which then sees loading() as false and may start another load.
    _isLoading = false;
    if (callback) {
        callback(success);
    }
}

}  // namespace sdk
