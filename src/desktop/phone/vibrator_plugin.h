#pragma once

#include <deque>

#include "desktop/phone/plugin.h"

namespace desktop {

/// The system's vibrator service and the studio's vibration class. Nothing shakes; the latest patterns are remembered.
class VibratorPlugin final : public Plugin {
public:
    VibratorPlugin();

    const engine::JavaRef& Service() const { return _service; }
    void VibrateByDefault();

    /// Oldest first. A single vibration is a pattern of one duration.
    const std::deque<engine::JavaLongs>& Recent() const { return _recent; }

private:
    void Record(engine::JavaLongs pattern);

    engine::JavaRef _service = std::make_shared<engine::JavaObject>("android.os.Vibrator");
    std::deque<engine::JavaLongs> _recent;
};

}  // namespace desktop
