/*
 * Runs a button through appearing, idling, being pressed and hiding, with a tween for each. The
 * button's own transform carries the appearing and hiding, while presses squeeze the listed
 * graphics, so the two do not compete for one scale. A press stops the idle pulse, and the end of
 * the spring back starts it again. Hiding collects callbacks and runs them once the object is
 * inactive; appearing drops those still waiting.
 */
#include "game/screens/ui/btn_scale_script.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

namespace tween = engine::tween;
using engine::Ease;

void BtnScaleScript::Describe(engine::TypeBuilder<BtnScaleScript>& type) {
    type.Field("_objectsToScale", &BtnScaleScript::_objectsToScale);
    type.Field("_scaleOffset", &BtnScaleScript::_scaleOffset);
    type.Field("_refBtn", &BtnScaleScript::_refBtn);
    type.Field("animatePulse", &BtnScaleScript::animatePulse);
    type.Field("_objectToAnimate", &BtnScaleScript::_objectToAnimate);
    type.Field("_maxScale", &BtnScaleScript::_maxScale);
    type.Field("_minScale", &BtnScaleScript::_minScale);
    type.Field("_normalScale", &BtnScaleScript::_normalScale);
    type.Field("_pauseTime", &BtnScaleScript::_pauseTime);
    type.Field("_bgImage", &BtnScaleScript::_bgImage);
    type.Field("_objectsToAnimate", &BtnScaleScript::_objectsToAnimate);
}

void BtnScaleScript::OnCreated() {
    // The sizes match the graphics index for index, and later tweens aim at them and not at the
    // current scale, so repeated presses cannot shrink a graphic for good. Only x is kept, which
    // suits evenly scaled graphics.
    for (const auto& graphic : _objectsToScale) {
        _objectsDefScale.push_back(graphic->LocalScale().x);
    }
    auto* trigger = Owner().Get<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = &Owner().Add<engine::EventTrigger>();
    }
    trigger->pointerDown.Subscribe(this, &BtnScaleScript::OnPointerDown);
    trigger->pointerUp.Subscribe(this, &BtnScaleScript::OnPointerUp);
    // Sliding off the button counts as a release and takes the same delayed path.
    trigger->pointerExit.Subscribe(this, &BtnScaleScript::OnPointerUp);
}

void BtnScaleScript::OnActivated() {
    // The press that hid the button was never released.
    _pressed = false;
    // A squeeze or spring cut short by the deactivation would otherwise leave the graphics at an
    // in-between size.
    for (std::size_t i = 0; i < _objectsToScale.size(); ++i) {
        tween::KillAll(*_objectsToScale[i]);
        _objectsToScale[i]->SetLocalScale(_objectsDefScale[i]);
    }
    StartAnimatingPulse();
}

void BtnScaleScript::OnDeactivated() {
    ResetPulse();
}

void BtnScaleScript::Appear() {
    IsIgnoreRelease = false;
    _isClickableOnArrival = true;
    // Callbacks of a hiding that is interrupted here are dropped without being run, because the
    // object never got hidden.
    _onHidden.clear();
    Owner().SetActive(true);
    tween::KillAll(GetTransform());
    GetTransform().SetLocalScale(0.2f);
    tween::Scale(GetTransform(), 1.0f, 0.4f).Ease(Ease::OutBack).OnComplete([this] {
        // The flag was set to true above, and a later SetInteractive call overwrites it, so the
        // latest wish made during the arrival wins.
        SetInteractive(_isClickableOnArrival);
        StartAnimatingPulse();
    });
}

void BtnScaleScript::Disappear(engine::Action callback, bool forced) {
    // With no button to control, the callback runs at once and the object stays active.
    if (ControlledButton() == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    if (callback) {
        _onHidden.push_back(std::move(callback));
    }
    // A second call during the hiding only adds its callback and lets the running tween finish. A
    // forced one goes on, replaces that tween and completes the new one immediately, which runs
    // the waiting callbacks too.
    if (_hiding.IsRunning() && !forced) {
        return;
    }
    IsIgnoreRelease = true;
    SetInteractive(false);
    StopAnimatingPulse();
    tween::KillAll(GetTransform());
    _hiding = tween::Scale(GetTransform(), 0.0f, 0.3f).Ease(Ease::InBack).OnComplete([this] { FinishHiding(); });
    if (forced) {
        _hiding.Complete();
    }
}

void BtnScaleScript::FinishHiding() {
    Owner().SetActive(false);
    // The list is emptied before the first callback runs, so a callback may call Appear or
    // Disappear without changing the list being walked.
    for (const engine::Action& callback : std::exchange(_onHidden, {})) {
        callback();
    }
}

void BtnScaleScript::SetInteractive(bool interactable) {
    _isClickableOnArrival = interactable;
    if (engine::Button* button = ControlledButton()) {
        button->SetInteractable(interactable);
    }
}

bool BtnScaleScript::IsActive() const {
    return Owner().IsActiveInHierarchy();
}

bool BtnScaleScript::IsShown() const {
    return Owner().IsActiveSelf() && !_hiding.IsRunning();
}

engine::Button* BtnScaleScript::ControlledButton() const {
    return _refBtn ? _refBtn.Get() : Owner().Get<engine::Button>();
}

void BtnScaleScript::OnPointerDown() {
    StopAnimatingPulse();
    _pressed = true;
    Squeeze();
}

void BtnScaleScript::OnPointerUp() {
    CallAfter(0.1, [this] {
        // Taking the flag and clearing it in one go makes an up followed by an exit spring back
        // once. Both conditions are read after the delay, so a hiding that began meanwhile still
        // suppresses the spring.
        if (!IsIgnoreRelease && std::exchange(_pressed, false)) {
            SpringBack();
        }
    });
}

void BtnScaleScript::OnPointerEnter() {
    StopAnimatingPulse();
    if (_pressed) {
        Squeeze();
    }
}

void BtnScaleScript::OnPointerExit() {
    if (_pressed) {
        SpringBack();
    }
}

void BtnScaleScript::Squeeze() {
    if (const engine::Button* button = ControlledButton(); button == nullptr || !button->IsInteractable()) {
        return;
    }
    for (std::size_t i = 0; i < _objectsToScale.size(); ++i) {
        tween::KillAll(*_objectsToScale[i]);
        // The target is the stored size times the offset: with the default 0.95, a graphic of size
        // 2 shrinks to 1.9.
        tween::Scale(_objectsToScale[i], _objectsDefScale[i] * _scaleOffset, 0.2f);
    }
}

void BtnScaleScript::SpringBack(float seconds, float amplitude) {
    for (std::size_t i = 0; i < _objectsToScale.size(); ++i) {
        tween::KillAll(*_objectsToScale[i]);
        tween::Sequence(&*_objectsToScale[i])
            .Then(tween::Scale(_objectsToScale[i], _objectsDefScale[i], seconds).Ease(Ease::OutElastic, amplitude))
            .OnComplete([self = engine::Ref(this)] {
                // The object may be gone or disabled by the time the spring ends, hence the
                // checked reference. Each graphic's sequence gets here, and the reset inside
                // StartAnimatingPulse keeps the pulses from piling up.
                if (self && self->IsEnabled()) {
                    self->StartAnimatingPulse();
                }
            });
    }
}

engine::Routine BtnScaleScript::Wait() {
    co_await engine::WaitSeconds(0.05);
    SpringBack(0.5f, 1.0f);
}

void BtnScaleScript::StartAnimatingPulse() {
    if (!animatePulse || !IsActive()) {
        return;
    }
    ResetPulse();
    if (_objectToAnimate) {
        StartBump();
    }
    if (!_objectsToAnimate.empty()) {
        StartWobble();
    }
}

void BtnScaleScript::StopAnimatingPulse(const engine::Action& callback) {
    if (!animatePulse) {
        return;
    }
    ResetPulse();
    // The callback runs only for a button that pulses and has an object to bump; otherwise it is
    // dropped.
    if (_objectToAnimate && callback) {
        callback();
    }
}

void BtnScaleScript::StartBump() {
    // With the default pause of 1 second, one round takes 1 + 0.2 + 0.1 + 0.2 = 1.5 seconds.
    _pulseSequence = tween::Sequence(this)
                         .Wait(_pauseTime)
                         .Then(tween::Scale(_objectToAnimate, _maxScale, 0.2f).Ease(Ease::OutSine))
                         .Then(tween::Scale(_objectToAnimate, _minScale, 0.1f).Ease(Ease::OutSine))
                         .Then(tween::Scale(_objectToAnimate, _normalScale, 0.2f).Ease(Ease::OutSine))
                         .LoopForever();
    if (!_bgImage) {
        return;
    }
    // The colour is read only once, before the first tint, so a half-tinted image is never taken
    // for the normal one. The pulse colour has 0.7 times the hue and the same saturation and
    // value.
    if (!std::exchange(_isBGColorInited, true)) {
        _bgStartColor = _bgImage->GetColor();
        _bgPulseColor = engine::Color::FromHsv(_bgStartColor.ToHsv() * engine::Vector3(0.7f, 1.0f, 1.0f));
    }
    _pulseSequence.Insert(0.0f, tween::Tint(_bgImage, _bgPulseColor, 0.2f).Ease(Ease::OutSine))
        .Insert(0.3f, tween::Tint(_bgImage, _bgStartColor, 0.2f).Ease(Ease::OutSine));
}

void BtnScaleScript::StartWobble() {
    _pulseSequenceInner = tween::Sequence(this).LoopForever();
    for (const auto& decoration : _objectsToAnimate) {
        for (const float degrees : {-2.5f, 0.0f, 2.5f, 0.0f}) {
            // The steps are appended to one sequence, so the decorations wobble in turn: each
            // takes 4 × 0.3 = 1.2 seconds, and two make a round of 2.4.
            _pulseSequenceInner.Then(tween::Rotate(decoration, {0.0f, 0.0f, degrees}, 0.3f).Ease(Ease::Linear));
        }
    }
}

void BtnScaleScript::ResetPulse() {
    // The tweens must die before the values below are restored, or they would go on writing over
    // them.
    _pulseSequence.Kill();
    _pulseSequenceInner.Kill();
    if (_objectToAnimate) {
        _objectToAnimate->SetLocalScale({_normalScale, _normalScale, 0.0f});
    }
    if (_bgImage && _isBGColorInited) {
        _bgImage->SetColor(_bgStartColor);
    }
    for (const auto& decoration : _objectsToAnimate) {
        if (decoration) {
            decoration->SetRotation(engine::kNoRotation);
        }
    }
}

void ActivationPopScale::OnActivated() {
    // Else a quick second activation would take the swollen size for the normal one.
    _pop.Complete();
    const engine::Vector3 scale = GetTransform().LocalScale();
    // A scale of 1 jumps to 1.2 and settles back to 1; the target is the scale read before the
    // jump.
    GetTransform().SetLocalScale(scale * _maxScale);
    _pop = tween::Scale(GetTransform(), scale, 0.3f).Ease(Ease::OutBack);
}

}  // namespace game
