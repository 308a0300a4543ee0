/*
 * Declares static device queries and the minimum hardware figures that split devices into weak and
 * strong.
 */
#pragma once

#include <string>

namespace foundation {

class DeviceInfo {
public:
    // These limits are inclusive: hardware exactly at all three counts as High.
    static constexpr int LIMIT_PROCESSOR_MHZ = 1400;
    static constexpr int LIMIT_RAM_MB = 1000;
    static constexpr int LIMIT_PROCESSOR_CORES = 4;

    enum class PerformanceClass { TooLow, iPhone4, iPhone4S, iPad3, iPad4, iPhone5, High };

    static std::string UUID();
    /// The Android release.
    static std::string OperationSystemVersion();
    /// Either `TooLow` or `High`.
    static PerformanceClass CurrentClass();
};

}  // namespace foundation
