#pragma once

#include "engine/scene/component.h"

namespace game {

/// The way to the testers' tools below its object, all of which it removes unless this is a development build.
class DebugAccess final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebugAccess>& type);

    void OpenPanel();

private:
    void OnCreated() override;

    engine::Ref<engine::SceneObject> _panel;
};

}  // namespace game
