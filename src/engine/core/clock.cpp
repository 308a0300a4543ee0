/*
 * Tells real time from the system's clocks, and virtual time as a start plus the seconds passed.
 */
#include "engine/core/clock.h"

namespace engine {

using Seconds64 = std::chrono::duration<double>;

double SystemClock::Seconds() const {
    // The steady clock doesn't jump when the system time is changed.
    return Seconds64(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

DateTime VirtualClock::UtcNow() const {
    return _start + std::chrono::round<DateTime::duration>(Seconds64(_seconds));
}

}  // namespace engine
