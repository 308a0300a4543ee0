/*
 * Declares a component that holds the two images of a hint and animates their opacity whenever it
 * is activated.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// Fades the hint in.
class TutorialObjectController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialObjectController>& type);

private:
    void OnActivated() override;

    engine::Ref<engine::Image> _handImage;
    engine::Ref<engine::Image> _bgImage;
};

}  // namespace game
