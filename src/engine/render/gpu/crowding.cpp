#include "engine/render/gpu/crowding.h"

#include <fstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kLookEvery{500};
/// The share of all processors that other processes keep busy, above which the machine is crowded, and below which
/// it is no longer. Early starts still paid with half the processors taken, and lost with two thirds.
constexpr double kCrowdedAbove = 0.6;
constexpr double kClearBelow = 0.55;

}  // namespace

std::optional<ProcessorTimes> ReadProcessorTimes() {
    // The first line sums all processors, in ticks: user, nice, system, idle, waiting for input, interrupts, soft
    // interrupts, and time taken by a host; idle and waiting are not busy.
    std::ifstream stat("/proc/stat");
    std::string label;
    long long user = 0, nice = 0, system = 0, idle = 0, waiting = 0, interrupts = 0, softInterrupts = 0, stolen = 0;
    if (!(stat >> label >> user >> nice >> system >> idle >> waiting >> interrupts >> softInterrupts >> stolen) ||
        label != "cpu") {
        return std::nullopt;
    }
    const long ticksASecond = sysconf(_SC_CLK_TCK);
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    timespec own{};
    if (ticksASecond <= 0 || processors <= 0 || clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own) != 0) {
        return std::nullopt;
    }
    const long long busyTicks = user + nice + system + interrupts + softInterrupts + stolen;
    return ProcessorTimes{.machineBusy = std::chrono::duration<double>(static_cast<double>(busyTicks) /
                                                                       static_cast<double>(ticksASecond)),
                          .ownBusy = std::chrono::seconds(own.tv_sec) + std::chrono::nanoseconds(own.tv_nsec),
                          .processors = static_cast<int>(processors)};
}

Crowding::Crowding(Reader read) : _read(std::move(read)) {}

bool Crowding::IsCrowded(std::chrono::steady_clock::time_point now) {
    if (_hasLooked && now - _lastAt < kLookEvery) {
        return _isCrowded;
    }
    const std::optional<ProcessorTimes> times = _read();
    if (_last && times) {
        const std::chrono::duration<double> others =
            (times->machineBusy - _last->machineBusy) - (times->ownBusy - _last->ownBusy);
        const double share = others / (std::chrono::duration<double>(now - _lastAt) * times->processors);
        _isCrowded = share > (_isCrowded ? kClearBelow : kCrowdedAbove);
    } else {
        _isCrowded = false;
    }
    _hasLooked = true;
    _last = times;
    _lastAt = now;
    return _isCrowded;
}

}  // namespace engine
