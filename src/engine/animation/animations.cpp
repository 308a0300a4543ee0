/*
 * Components join the list on activation and leave it on deactivation; Advance gives each its own
 * guarded call with the frame's delta.
 */
#include "engine/animation/animations.h"

#include "engine/core/guard.h"

namespace engine {

void Animated::OnActivated() {
    Animations::Current()._active.Add(*this);
}

void Animated::OnDeactivated() {
    Animations::Current()._active.Remove(*this);
}

void Animations::Advance() {
    _active.ForEach([](Animated& animated) { Guarded(&animated, [&] { animated.Animate(Time::Delta()); }); });
}

}  // namespace engine
