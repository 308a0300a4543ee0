/*
 * Builds an achievement from a plug-in record and reports its progress through QKSocialGPGS. The
 * percentage and the date are worked out once, in the constructor.
 */
#include "sdk/native/playgames/qk_achievement_gpgs.h"

namespace sdk {

QKAchievementGPGS::QKAchievementGPGS(QKNativeAchievement record)
    : _record(std::move(record)),
      _percentCompleted(CalculatePercentCompleted()),
      _lastReportedDate(_record.LastReportedDate()) {}

void QKAchievementGPGS::ReportProgress(social::ResultCallback callback) {
    // Throws before the callback is used, so the callback is not called in this case.
    if (IsIncremental()) {
        throw engine::NotImplementedError();
    }
    QKSocialGPGS::Instance().ReportProgress(id(), _percentCompleted, std::move(callback));
}

double QKAchievementGPGS::CalculatePercentCompleted() const {
    if (IsIncremental()) {
        // The cast prevents integer division: 3 of 4 steps give 75, not 0. A total of 0 gives 0
        // percent.
        return _record.totalSteps > 0 ? static_cast<double>(_record.currentSteps) / _record.totalSteps * kComplete
                                      : 0.0;
    }
    return completed() ? kComplete : 0.0;
}

}  // namespace sdk
