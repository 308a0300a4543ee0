#pragma once

#include <string>

namespace playtest {

/// Reports the saved progress in every frame that changes it.
class ProgressWatch {
public:
    /// A watch that lingers runs at the speed of real time for a while after each change, and reports each of those
    /// frames. The disk then keeps up as it does for a player, and whoever kills the process knows when that was.
    explicit ProgressWatch(bool lingers) : _lingers(lingers) {}

    void AfterFrame(double seconds);

private:
    bool _lingers;
    std::string _reported;
    double _lingerUntil = 0.0;
};

}  // namespace playtest
