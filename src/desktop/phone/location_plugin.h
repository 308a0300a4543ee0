#pragma once

#include "desktop/phone/plugin.h"

namespace desktop {

/// Answers whether the phone is in the European Economic Area.
class LocationPlugin final : public Plugin {
public:
    explicit LocationPlugin(bool isInEea);

private:
    bool _wasAsked = false;
};

}  // namespace desktop
