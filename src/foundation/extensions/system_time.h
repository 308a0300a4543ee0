#pragma once

namespace foundation {

/// The device's wall clock, in seconds.
class SystemTime {
public:
    /// Local time since the start of the year 1.
    static double time();
    /// Since this class was first used.
    static double timeSinceLaunch();
};

}  // namespace foundation
