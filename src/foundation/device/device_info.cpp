/*
 * Answers queries about the device from the engine's hardware data and Android's Java build class,
 * asking anew on each call.
 */
#include "foundation/device/device_info.h"

#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"

namespace foundation {

std::string DeviceInfo::UUID() {
    return engine::Device::UniqueIdentifier();
}

std::string DeviceInfo::OperationSystemVersion() {
    return engine::JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE");
}

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
    const engine::DeviceHardware hardware = engine::Device::Hardware();
    // One shortfall is enough, while meeting a limit exactly passes: 1400 MHz, 1000 MB and 4 cores
    // give High.
    const bool isTooLow = hardware.processorMhz < LIMIT_PROCESSOR_MHZ || hardware.memoryMb < LIMIT_RAM_MB ||
                          hardware.processorCount < LIMIT_PROCESSOR_CORES;
    return isTooLow ? PerformanceClass::TooLow : PerformanceClass::High;
}

}  // namespace foundation
