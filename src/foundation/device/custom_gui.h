#pragma once

#include <vector>

#include "engine/core/event.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace foundation {

/// The developers' overlay, toggled by four fingers, the right mouse button or quick taps in a region. Outside
/// development builds it removes itself.
class CustomGUI final : public SingletonBehaviour<CustomGUI> {
public:
    /// Raised in every immediate-mode pass while the overlay is shown.
    static inline engine::Event<> OnDebugGUI;

    static void Describe(engine::TypeBuilder<CustomGUI>& type);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnGui() override;

    static bool IsDevicePlatform();
    static bool IsSimultaneousTouchesSwitchAvailable();
    static bool IsRightMouseButtonSwitchAvailable();
    bool IsMultipleClicksSwitchAvailable() const;
    bool IsClickInClicksRect(engine::Vector2 clickPosition) const;
    void ResetClicks();

    static inline bool needShowDebugGui = false;
    /// The gesture is still being held.
    static inline bool needShowDebugSwitch = false;

    bool shouldStopTouches = false;
    int clicksCount = 5;
    float secondsForClicks = 2.0f;
    /// In shares of the screen, from the bottom left.
    engine::Vector2 clicksRectMinRelativePosition{};
    engine::Vector2 clicksRectMaxRelativePosition{};

    /// A ring of real times.
    std::vector<double> clickTimes;
    std::size_t clickTimesIndex = 0;
};

}  // namespace foundation
