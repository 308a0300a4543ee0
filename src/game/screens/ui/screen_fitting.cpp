/*
 * Adapts the layout to extreme screen shapes by comparing the aspect, width over height, with
 * fixed limits. XFixer acts on creation, while iPhoneXAutoMove notes its position on creation and
 * moves on its first activation.
 */
#include "game/screens/ui/screen_fitting.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// A 1125 by 2436 screen gives about 0.46 and counts as tall; 1080 by 1920 gives 0.56 and does not.
constexpr float kTallAspect = 0.5f;
constexpr float kWideAspect = 2.0f;
constexpr float kLiftedEdge = 110.0f;

}  // namespace

void XFixer::Describe(engine::TypeBuilder<XFixer>& type) {
    type.Field("_mainPanel", &XFixer::_mainPanel);
    type.Field("_gameplayPanel", &XFixer::_gameplayPanel);
}

void XFixer::OnCreated() {
    if (_mainPanel && _gameplayPanel && engine::Screen::Aspect() < kTallAspect) {
        for (const auto& panel : {_mainPanel, _gameplayPanel}) {
            panel->SetOffsetMin({panel->OffsetMin().x, kLiftedEdge});
        }
    }
}

void iPhoneXAutoMove::Describe(engine::TypeBuilder<iPhoneXAutoMove>& type) {
    type.Field("_offset", &iPhoneXAutoMove::_offset);
    type.Field("_mainCamera", &iPhoneXAutoMove::_mainCamera);
}

void iPhoneXAutoMove::OnCreated() {
    _defPos = GetTransform().LocalPosition();
}

void iPhoneXAutoMove::OnActivated() {
    if (!_inited) {
        RepositionNow();
    }
}

void iPhoneXAutoMove::RepositionNow() {
    const float aspect = _mainCamera ? _mainCamera->Aspect() : engine::Screen::Aspect();
    if (aspect < kTallAspect || aspect > kWideAspect) {
        // Measured from the position noted on creation, so a repeated call does not add the offset
        // twice.
        GetTransform().SetLocalPosition(_defPos + _offset);
    }
    _inited = true;
}

}  // namespace game
