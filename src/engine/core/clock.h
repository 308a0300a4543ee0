#pragma once

#include <chrono>

namespace engine {

using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// The source of time and date. The host hands one to the application.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Never goes back.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
};

/// A clock that moves only when told to, so that a run repeats exactly.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) : _start(start) {}

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    DateTime UtcNow() const override;

private:
    DateTime _start;
    double _seconds = 0.0;
};

}  // namespace engine
