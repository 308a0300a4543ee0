#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

/// The life of a screen button: it scales in and out, gives way under the finger, and may pulse while it is idle.
class BtnScaleScript final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BtnScaleScript>& type);

    /// The button becomes clickable once it is there, unless `SetInteractive(false)` comes in between.
    void Appear();
    /// Deactivates the object after scaling it away, or at once when `forced`, and then runs `callback`.
    void Disappear(engine::Action callback = {}, bool forced = false);
    void SetInteractive(bool interactable);

    /// Whether the object is active in the hierarchy.
    bool IsActive() const;
    /// Switched on and not on its way out, whatever the screen round it does.
    bool IsShown() const;

    void StartAnimatingPulse();
    void StopAnimatingPulse(const engine::Action& callback = {});

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit();

    /// Set while hiding, so that a release does not bring the graphics back.
    bool IsIgnoreRelease = false;

private:
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    engine::Button* ControlledButton() const;
    void FinishHiding();
    void Squeeze();
    void SpringBack(float seconds = 0.4f, float amplitude = 2.0f);
    engine::Routine Wait();
    void StartBump();
    void StartWobble();
    void ResetPulse();

    Transforms _objectsToScale;
    float _scaleOffset = 0.95f;
    /// Without one, the button on the same object is controlled, if there is any.
    engine::Ref<engine::Button> _refBtn;
    bool animatePulse = false;
    engine::Ref<engine::Transform> _objectToAnimate;
    float _maxScale = 1.2f;
    float _minScale = 0.95f;
    float _normalScale = 1.0f;
    float _pauseTime = 1.0f;
    engine::Ref<engine::Image> _bgImage;
    Transforms _objectsToAnimate;

    std::vector<float> _objectsDefScale;
    engine::Color _bgStartColor;
    engine::Color _bgPulseColor;
    bool _isBGColorInited = false;
    bool _pressed = false;
    bool _isClickableOnArrival = true;
    engine::Tween _pulseSequence;
    engine::Tween _pulseSequenceInner;
    engine::Tween _hiding;
    std::vector<engine::Action> _onHidden;
};

/// Lets its object pop in whenever it becomes active.
class ActivationPopScale final : public engine::Component {
private:
    static constexpr float _maxScale = 1.2f;

    void OnActivated() override;

    engine::Tween _pop;
};

}  // namespace game
