#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// The base of the popups, which open by being activated. Its object needs an animator with the trigger "Hide".
class CommonPopupController : public engine::Component {
public:
    static constexpr std::string_view kAnimatorHide = "Hide";

    /// Plays the way out, raises `onHideComplete` and deactivates the popup. Asking again meanwhile changes nothing.
    void Hide();

    engine::Event<> onHideComplete;

protected:
    /// True once each time the popup is open, so that a second press cannot answer it again.
    bool TakeAnswer() { return !std::exchange(_isAnswered, true); }
    bool IsAnswered() const { return _isAnswered; }
    /// `Hide`, for when an ad has ended.
    engine::Action HideLater();

private:
    void OnCreated() final;
    void FinishHiding();

    engine::Ref<engine::Animator> _anim;
    engine::TimerHandle _hiding;
    bool _isAnswered = false;
};

}  // namespace game
