#pragma once

#include <array>
#include <cstdint>

#include "engine/core/clock.h"

namespace sdk {

/// Sends the events of sessions and of the days on which the player came back.
class CommonGameAnalyticsTracker {
public:
    /// A launch this soon after the first one is no return, even past midnight.
    static constexpr std::chrono::hours FirstDayRetentionHoursOffset{4};
    static constexpr const char* RetentionEventFormat = "retention_{0}";
    static constexpr std::array<std::int64_t, 2> RetentionsDays{1, 2};

    CommonGameAnalyticsTracker() = delete;

    static void Initialize();
    /// The earliest date-time until one is saved. A damaged date counts as none, since an error here would keep the
    /// game from ever starting.
    static engine::DateTime FirstLaunchDate();
    /// Each day's event is sent once for an installation.
    static void TrySendRetentionEvent();

private:
    static void OnApplicationEnteredBackground(bool isInBackground);

    static inline double sessionStartTimeInSeconds = 0.0;
};

}  // namespace sdk
