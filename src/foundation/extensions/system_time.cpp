/*
 * Turns the engine's UTC clock into local seconds and measures elapsed time from one stored
 * reading.
 */
#include "foundation/extensions/system_time.h"

#include "engine/core/time.h"
#include "foundation/extensions/date_time.h"

namespace foundation {
namespace {

double LocalSeconds() {
    return std::chrono::duration<double>(engine::Time::ToLocal(engine::Time::UtcNow()) - kMinDateTime).count();
}

double LaunchSeconds() {
    static const double launch = LocalSeconds();
    return launch;
}

}  // namespace

double SystemTime::time() {
    // Stores the launch reading on first use, before the current time is read.
    LaunchSeconds();
    return LocalSeconds();
}

double SystemTime::timeSinceLaunch() {
    return time() - LaunchSeconds();
}

}  // namespace foundation
