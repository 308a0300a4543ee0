#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Holds an offer's decline button back for a few seconds.
class LoseItButtonAppear final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoseItButtonAppear>& type);

private:
    void OnActivated() override;

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
