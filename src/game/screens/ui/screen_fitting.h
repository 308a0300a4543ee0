#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// Lifts the bottom edge of two panels on very tall screens.
class XFixer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XFixer>& type);

private:
    void OnCreated() override;

    engine::Ref<engine::RectTransform> _mainPanel;
    engine::Ref<engine::RectTransform> _gameplayPanel;
};

/// Moves its object on very tall or very wide screens, once.
class iPhoneXAutoMove final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<iPhoneXAutoMove>& type);

    void RepositionNow();

private:
    void OnCreated() override;
    void OnActivated() override;

    engine::Vector3 _offset{};
    /// Without one, the screen's own shape counts.
    engine::Ref<engine::Camera> _mainCamera;

    engine::Vector3 _defPos{};
    bool _inited = false;
};

}  // namespace game
