#pragma once

#include "engine/scene/component.h"

namespace sdk {

/// A debug view that drives the mediation wrapper by hand, and logs each of its events.
class TestMoPub final : public engine::Component {
private:
    void OnCreated() override;
    void OnGui() override;
};

}  // namespace sdk
