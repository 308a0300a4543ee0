#pragma once

#include <chrono>
#include <string>

namespace foundation::TimeSpanExtension {

using TimeSpan = std::chrono::duration<double>;

// These three leave out the larger units, and show zeros for a span that is not positive.
std::string ToHHMMSS(TimeSpan timeSpan);
std::string ToHHMM(TimeSpan timeSpan);
std::string ToMMSS(TimeSpan timeSpan);

/// Minutes within the day, and seconds: "65:07".
std::string ToTimerString(TimeSpan timeSpan);
/// All hours, minutes and seconds: "26:05:07".
std::string ToShortTimeString(TimeSpan timeSpan);

}  // namespace foundation::TimeSpanExtension
