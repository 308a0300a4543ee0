#pragma once

#include "engine/scene/component.h"

namespace sdk {

/// A debug view that starts the attribution plug-in and sends it an event.
class TestAppsflyer final : public engine::Component {
private:
    void OnGui() override;
};

}  // namespace sdk
