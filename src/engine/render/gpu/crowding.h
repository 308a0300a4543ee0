#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

/// Processor time since some fixed point: the machine's busy time, summed over its processors, and that of all this
/// process's threads.
struct ProcessorTimes {
    std::chrono::duration<double> machineBusy{};
    std::chrono::duration<double> ownBusy{};
    int processors = 1;
};

/// From the system's counts; none where it keeps them from this process.
std::optional<ProcessorTimes> ReadProcessorTimes();

/// Whether other processes keep so many of the machine's processors busy that a software device's filling threads,
/// one for each processor, wait their turn. Each time the device is let start early, it then waits for the slowest of
/// them, and those waits cost more than the early start gains.
class Crowding {
public:
    using Reader = std::function<std::optional<ProcessorTimes>()>;

    explicit Crowding(Reader read = ReadProcessorTimes);

    /// Looks again once half a second has passed since it last looked, and answers as then in between. Not crowded
    /// until it has looked twice, or where the system does not tell.
    bool IsCrowded(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

private:
    Reader _read;
    std::optional<ProcessorTimes> _last;
    std::chrono::steady_clock::time_point _lastAt;
    bool _hasLooked = false;
    bool _isCrowded = false;
};

}  // namespace engine
