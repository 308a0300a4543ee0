/*
 * Throws random touches, strokes, network changes and trips to the background at the game for a
 * given time. One draw picks the act, and further draws settle its details. They all come from one
 * seeded generator, so adding or removing a draw changes everything that follows.
 */
#include "playtest/monkey.h"

#include "engine/platform/device.h"
#include "engine/ui/interface.h"

namespace playtest {

void Monkey::Rampage(double seconds) {
    const bool wasOnline = engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
    for (const double end = _run.Seconds() + seconds; _run.Seconds() < end;) {
        DoSomething();
        // Mostly in a hurry: races are found in the frames right after a press.
        _run.Pass(std::pow(Chance(), 3.0f) * 0.6f);
    }
    _run.Phone().SetNetwork(wasOnline);
}

void Monkey::DoSomething() {
    const float choice = Chance();
    // Drawn before the choice is looked at, so even the acts without a target use up its draws.
    const engine::Vector2 target = Target();
    // The bounds add up: 1% background, 1% network, 38% single touch, 20% double touch and 40%
    // stroke.
    if (choice < 0.01f) {
        _run.VisitBackground(Chance() * 5.0f);
    } else if (choice < 0.02f) {
        _run.Phone().SetNetwork(Chance() < 0.7f);
    } else if (choice < 0.4f) {
        _finger.Touch(target);
    } else if (choice < 0.6f) {
        _finger.Touch(target);
        _finger.Touch(target);
    } else {
        const engine::Vector2 end = OnScreen({Chance(), Chance()});
        _finger.Stroke(target, end, 0.1f + Chance());
    }
}

engine::Vector2 Monkey::Target() {
    if (Chance() < 0.5f) {
        if (const auto controls = engine::Interface::ReachableControls(); !controls.empty()) {
            return controls[_random() % controls.size()].point;
        }
    }
    return OnScreen({Chance(), Chance()});
}

float Monkey::Chance() {
    // From 0 up to 0.9999, so 1 is not reached.
    return static_cast<float>(_random() % 10000) / 10000.0f;
}

}  // namespace playtest
