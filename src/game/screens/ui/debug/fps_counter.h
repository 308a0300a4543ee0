/*
 * Declares a component that refreshes one text from a repeating timer, started in OnStart.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the frame rate.
class FPSCounter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FPSCounter>& type);

private:
    void OnStart() override;
    void PrintFPS();

    engine::Ref<engine::Text> fpsCounter;
};

}  // namespace game
