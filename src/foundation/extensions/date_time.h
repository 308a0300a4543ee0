#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

// The SDK's stored forms of a moment. An `engine::DateTime` is always UTC, so nothing is converted on the way.
namespace foundation {

/// The start of the year 1, from which ticks count.
inline constexpr engine::DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// In units of 100 ns.
std::int64_t ToTicks(engine::DateTime moment);

/// The ticks in the low 62 bits, and above them the mark of UTC.
std::int64_t ToBinary(engine::DateTime moment);
/// Takes any of the marks. An `ArgumentError` for ticks beyond the year 9999.
engine::DateTime FromBinary(std::int64_t binary);

/// "2025-03-14T10:00:00Z": the fraction of a second is dropped.
std::string ToIsoText(engine::DateTime moment);
/// "03/14/2025 10:00:00", the invariant general form.
std::string ToGeneralText(engine::DateTime moment);
/// Takes a fraction of a second too.
std::optional<engine::DateTime> FromIsoText(std::string_view text);

}  // namespace foundation
