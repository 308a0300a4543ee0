/*
 * Formats time spans as clock text. Fractions of a second are cut off first; the units then come
 * from division and remainder, and shared helpers pad them.
 */
#include "foundation/extensions/time_span_extension.h"

#include <algorithm>

#include <fmt/format.h>

namespace foundation::TimeSpanExtension {
namespace {

long long Seconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

// Clamps at zero, so a countdown that has run out shows zeros.
long long SecondsLeft(TimeSpan span) {
    return std::max(Seconds(span), 0LL);
}

/// The sign does not count as a digit.
std::string TwoDigits(long long number) {
    // The width includes the minus sign, hence 3 for negatives: -5 gives "-05". Longer numbers are
    // not cut.
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

std::string MinutesAndSeconds(long long seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace

std::string ToHHMMSS(TimeSpan timeSpan) {
    return ToHHMM(timeSpan) + ":" + TwoDigits(SecondsLeft(timeSpan) % 60);
}

std::string ToHHMM(TimeSpan timeSpan) {
    const long long minutes = SecondsLeft(timeSpan) / 60;
    // Hours wrap after a day: 26 hours and 5 minutes give "02:05".
    return TwoDigits(minutes / 60 % 24) + ":" + TwoDigits(minutes % 60);
}

std::string ToMMSS(TimeSpan timeSpan) {
    return MinutesAndSeconds(SecondsLeft(timeSpan) % 3600);
}

std::string ToTimerString(TimeSpan timeSpan) {
    return MinutesAndSeconds(Seconds(timeSpan) % (24 * 3600));
}

std::string ToShortTimeString(TimeSpan timeSpan) {
    return fmt::format("{}:{}", Seconds(timeSpan) / 3600, MinutesAndSeconds(Seconds(timeSpan) % 3600));
}

}  // namespace foundation::TimeSpanExtension
