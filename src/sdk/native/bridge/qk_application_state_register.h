#pragma once

#include "engine/core/event.h"

namespace sdk {

/// Turns the activity's visibility into going to the background and coming back.
class QKApplicationStateRegister {
public:
    QKApplicationStateRegister() = delete;

    /// Every call subscribes once more.
    static void Initialize();

    /// True on the way to the background, false on the way back.
    static inline engine::Event<bool> OnApplicationEnteredBackground;

private:
    static void ApplicationChangedState(bool isVisible) { OnApplicationEnteredBackground.Raise(!isVisible); }
};

}  // namespace sdk
