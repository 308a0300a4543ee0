/*
 * Advances real and game time once a frame from a single clock reading, then gives out game time
 * in fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace engine {

Time::Time(const Clock& clock) : _clock(clock), _startedAt(clock.Seconds()), _gameReadAt(_startedAt) {}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops game time instead of turning it back.
    Current()._scale = std::max(scale, 0.0f);
}

DateTime Time::ToLocal(DateTime utc) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

void Time::BeginFrame() {
    const double reading = _clock.Seconds();
    const double realNow = reading - _startedAt;
    _real = {realNow, static_cast<float>(realNow - _real.now)};

    // At scale 1, a gap of 2 seconds adds only 1/3; the rest is dropped, because the whole reading
    // is marked as used below.
    const double step = std::min((reading - _gameReadAt) * _scale, kLongestStep);
    _game = {_game.now + step, static_cast<float>(step)};
    _gameReadAt = reading;
    ++_frameCount;
}

bool Time::TakeFixedStep() {
    // At game time 0.05, steps to 0.02 and 0.04 are taken and the one to 0.06 is refused.
    if (!HasReached(_fixedNow + kFixedStep, TimeBase::Game)) {
        return false;
    }
    _fixedNow += kFixedStep;
    return true;
}

void Time::Resume() {
    _gameReadAt = _clock.Seconds();
}

}  // namespace engine
