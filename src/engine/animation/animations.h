#pragma once

#include "engine/core/service.h"
#include "engine/core/stable_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that moves things in the animation step of the frame, while it is active.
class Animated : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Animations;

    virtual void Animate(float seconds) = 0;
};

class Animations final : public Service<Animations> {
public:
    Animations() = default;

    void Advance();

private:
    friend class Animated;

    StableList<Animated> _active;
};

}  // namespace engine
