#pragma once

#include "desktop/phone/plugin.h"

namespace desktop {

/// The activity as an object, with its system services, and the studio's two small classes.
class SystemPlugin final : public Plugin {
public:
    explicit SystemPlugin(const engine::JavaRef& vibratorService);
};

}  // namespace desktop
