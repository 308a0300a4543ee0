/*
 * Converts moments to and from ticks, a marked binary number and text. The binary form is built on
 * ToTicks, and both text writers share one formatter that picks its fields by index. Reading is
 * strict: bad binary data throws, while bad text gives an empty optional.
 */
#include "foundation/extensions/date_time.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "foundation/extensions/number_text.h"

namespace foundation {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;

/// `format` is given the six numbers from the year down to the second.
std::string ToText(engine::DateTime moment, std::string_view format) {
    // Flooring goes towards the past, so a moment before 1970 still gets the right date and a time
    // of day that is not negative.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(moment - midnight));
    return fmt::format(fmt::runtime(format), int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

std::int64_t ToTicks(engine::DateTime moment) {
    return (moment - kMinDateTime).count() * kTicksPerMicrosecond;
}

std::int64_t ToBinary(engine::DateTime moment) {
    // Ticks up to the year 9999 stay below 2^62, so the mark never overlaps them.
    return ToTicks(moment) | kUtcMark;
}

engine::DateTime FromBinary(std::int64_t binary) {
    // The mask clears both top bits, whatever mark they hold. The division drops what is less than
    // a microsecond: 19 ticks become 1 microsecond.
    const engine::DateTime moment = kMinDateTime + microseconds((binary & (kUtcMark - 1)) / kTicksPerMicrosecond);
    if (moment >= sys_days(10000y / 1 / 1)) {
        throw engine::ArgumentError("The binary data does not give a valid date-time.");
    }
    return moment;
}

std::string ToIsoText(engine::DateTime moment) {
    return ToText(moment, "{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}Z");
}

std::string ToGeneralText(engine::DateTime moment) {
    return ToText(moment, "{1:02}/{2:02}/{0:04} {3:02}:{4:02}:{5:02}");
}

std::optional<engine::DateTime> FromIsoText(std::string_view text) {
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0;
    int consumed = 0;
    // The count is stored only if everything before it matched, including the last colon, so zero
    // means that the text has another shape.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%n", &y, &m, &d, &hour, &minute, &consumed);
    if (consumed == 0 || !text.ends_with('Z')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    // Seconds that cannot be read become -1 and fail the range check below.
    const double second = ParseNumber<double>(text.substr(consumed)).value_or(-1.0);
    const year_month_day date = year(static_cast<int>(y)) / month(m) / day(d);
    const bool isValid = date.ok() && hour < 24 && minute < 60 && second >= 0.0 && second < 60.0;
    if (!isValid) {
        return std::nullopt;
    }
    // Rounding may carry over: 59.9999999 seconds become the start of the next minute.
    return sys_days(date) + hours(hour) + minutes(minute) + round<microseconds>(duration<double>(second));
}

}  // namespace foundation
