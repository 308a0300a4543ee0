#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

/// Names a running tween or sequence, and sets it up in the statement that starts it. Dropping the handle does not
/// stop it; once it has ended, every operation does nothing.
class Tween {
public:
    Tween() = default;

    Tween& Ease(engine::Ease ease, float overshoot = kDefaultOvershoot);
    Tween& Delay(float seconds);
    /// Each round starts again from the values that the first one started from.
    Tween& LoopForever();
    /// Not run when the tween is killed or its target dies.
    Tween& OnComplete(Action callback);

    // Sequences. A step is a tween that was just made, and runs on the sequence's clock from now on.
    Tween& Then(const Tween& step);
    Tween& Insert(float atSeconds, const Tween& step);
    Tween& Wait(float seconds);
    Tween& Call(Action callback);

    bool IsRunning() const;
    /// Stops where it is.
    void Kill();
    /// Jumps to the end, of this round if it loops, and runs the completion callback.
    void Complete();

private:
    friend class Tweens;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    template <class Change>
    Tween& Edit(Change change);

    std::weak_ptr<TweenState> _state;
};

/// Advances all tweens once a frame. Game code starts them with the functions in tween.h.
class Tweens final : public Service<Tweens> {
public:
    /// Takes the eased progress, which may leave 0 to 1.
    using Apply = std::function<void(float progress)>;

    Tweens() = default;

    /// `apply` may be empty. It is called only while `target` lives.
    Tween Add(const Object& target, float seconds, Apply apply);
    void KillAll(const Object& target);

    void Advance();

private:
    std::vector<std::shared_ptr<TweenState>> _running;
};

}  // namespace engine
