/*
 * Runs all tweens and sequences. `_running` holds the states and a `Tween` is a weak handle, whose
 * edits do nothing once the tween is over or its target gone. `Tweens::Advance` moves the
 * top-level tweens by the frame time; a sequence passes its own time on to its steps through
 * `Seek`. An inserted step is owned by its sequence and leaves `_running` at the next sweep.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"

namespace engine {
namespace {

/// Forgives the rounding in a sum of frame times.
constexpr float kSlack = 1e-5f;

}  // namespace

struct TweenState {
    struct Step {
        float startsAt = 0.0f;
        std::shared_ptr<TweenState> tween;
    };

    bool IsRunning() const { return !isOver && target; }

    void Advance() {
        elapsed += Time::Delta();
        // Shows the end first, so that the last steps finish and their callbacks run before the
        // rewind. The delay counts only once: with a delay of 1, a length of 2 and 3.25 elapsed,
        // time goes back to 1.25.
        if (loops && seconds > 0.0f && elapsed - delay >= seconds) {
            Show(seconds);
            RewindSteps();
            elapsed = delay + std::fmod(elapsed - delay, seconds);
        }
        Seek(elapsed);
    }

    void Seek(float time) {
        // The slack lets frame times that add up to just under the end still count as the end; it
        // is taken off again before showing. During the delay nothing is applied, so no start
        // value is read yet.
        time += kSlack - delay;
        if (!IsRunning() || time < 0.0f) {
            return;
        }
        if (time >= seconds && !loops) {
            Finish();
        } else {
            Show(time - kSlack);
        }
    }

    void Finish() {
        Show(seconds);
        // The flag is set before the callback, so a callback that calls `Complete` does not run
        // twice. If a step killed the sequence during `Show`, the flag is already set and
        // `onComplete` is skipped.
        if (!std::exchange(isOver, true) && onComplete) {
            onComplete();
        }
    }

    void Show(float time) const {
        if (apply) {
            apply(Eased(ease, seconds > 0.0f ? time / seconds : 1.0f, overshoot));
        }
        // Goes by index because a step's callback may insert steps, which would invalidate
        // iterators; it may also kill this sequence, which ends the loop.
        for (std::size_t i = 0; i < steps.size() && !isOver; ++i) {
            steps[i].tween->Seek(time - steps[i].startsAt);
        }
    }

    void RewindSteps() const {
        for (const Step& step : steps) {
            // Only the flag is reset. The callbacks keep the start values of the first round, so
            // each round replays the same motion.
            step.tween->isOver = false;
            step.tween->RewindSteps();
        }
    }

    Ref<const Object> target;
    // Excludes the delay. In a sequence it grows as steps are added.
    float seconds = 0.0f;
    Tweens::Apply apply;
    std::vector<Step> steps;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float delay = 0.0f;
    // Includes the delay. Steps are driven by `Seek` and do not use it.
    float elapsed = 0.0f;
    bool loops = false;
    bool isStep = false;
    bool isOver = false;
};

template <class Change>
Tween& Tween::Edit(Change change) {
    if (const auto state = _state.lock(); state && state->IsRunning()) {
        change(*state);
    }
    return *this;
}

Tween& Tween::Ease(engine::Ease ease, float overshoot) {
    return Edit([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween& Tween::Delay(float seconds) {
    return Edit([&](TweenState& state) { state.delay = seconds; });
}

Tween& Tween::LoopForever() {
    return Edit([](TweenState& state) { state.loops = true; });
}

Tween& Tween::OnComplete(Action callback) {
    return Edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween& Tween::Then(const Tween& step) {
    return Edit([&](const TweenState& state) { Insert(state.seconds, step); });
}

Tween& Tween::Insert(float atSeconds, const Tween& step) {
    return Edit([&](TweenState& state) {
        if (auto added = step._state.lock()) {
            added->isStep = true;
            // Measured once, so a step needs its delay and its own steps before it is inserted. A
            // step of 2 seconds with a delay of 0.5, inserted at 1, makes the sequence at least
            // 3.5 long.
            state.seconds = std::max(state.seconds, atSeconds + added->delay + added->seconds);
            // `upper_bound` places it after steps with the same start, which thus run in the order
            // they were added.
            const auto place = std::ranges::upper_bound(state.steps, atSeconds, {}, &TweenState::Step::startsAt);
            state.steps.insert(place, {atSeconds, std::move(added)});
        }
    });
}

Tween& Tween::Wait(float seconds) {
    return Edit([&](TweenState& state) { state.seconds += seconds; });
}

Tween& Tween::Call(Action callback) {
    return Edit([&](const TweenState& state) {
        // A step of no length finishes as soon as the sequence reaches it, and in a loop does so
        // every round.
        Then(Tweens::Current().Add(*state.target, 0.0f, {}).OnComplete(std::move(callback)));
    });
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() {
    // Leaves the target as it is and does not run `onComplete`.
    Edit([](TweenState& state) { state.isOver = true; });
}

void Tween::Complete() {
    // Jumps to the end at once, even during the delay, and runs `onComplete`.
    Edit([](TweenState& state) { state.Finish(); });
}

Tween Tweens::Add(const Object& target, float seconds, Apply apply) {
    return Tween(_running.emplace_back(
        std::make_shared<TweenState>(TweenState{.target = target, .seconds = seconds, .apply = std::move(apply)})));
}

void Tweens::KillAll(const Object& target) {
    for (const auto& tween : _running) {
        // Steps are left to their sequence, even when they move this target. Tweens are only
        // marked, as a callback may call this while `Advance` walks the list.
        if (!tween->isStep && tween->target.Get() == &target) {
            tween->isOver = true;
        }
    }
}

void Tweens::Advance() {
    // Those that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // Refers to the state and not to the list entry, as a callback that adds a tween may
        // reallocate `_running`.
        TweenState& tween = *_running[i];
        if (tween.isStep || !tween.IsRunning()) {
            continue;
        }
        try {
            tween.Advance();
        } catch (...) {
            // A callback that throws ends only its own top-level tween; the others still advance
            // this frame.
            tween.isOver = true;
            ReportException(std::current_exception(), tween.target.Get());
        }
    }
    std::erase_if(_running, [](const auto& tween) { return tween->isStep || !tween->IsRunning(); });
}

}  // namespace engine
