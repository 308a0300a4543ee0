/*
 * Runs the layers of a state machine and poses the object's rig with the result. A frame starts
 * from the rest pose; each layer in turn takes a transition, advances its playbacks and adds
 * itself to the pose, which is applied once at the end. The last playback of a layer is its
 * current state, and those before it are still being faded over. Clips are bound layer by layer,
 * so a layer's first clip plus a state's index finds the clip.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("machine", &Animator::_machine).Required();
    // Tries the binding on a temporary rig, so that a clip which Bind rejects is found by the
    // check and not first on creation.
    type.Check([](const Animator& animator) {
        Rig rig(animator.Owner());
        animator.BindLayers(rig);
    });
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::count(_machine->parameters, name, &StateMachine::Parameter::name) > 0;
}

bool Animator::IsInState(std::string_view name) const {
    // Looks at the first layer alone; before the layers are bound, its first state counts as the
    // current one.
    const std::size_t state = _layers.empty() ? 0 : _layers.front().playbacks.back().state;
    return _machine->layers.front().states[state].name == name;
}

void Animator::OnCreated() {
    _parameters.resize(_machine->parameters.size());
    // The rig has to exist before the layers bind their clips to it.
    _layers = BindLayers(_rig.emplace(Owner()));
}

void Animator::OnDeactivated() {
    Animated::OnDeactivated();
    _rig->ForgetAppliedPose();
    // Disabling just this component keeps its parameters and playbacks; when the object itself
    // goes inactive, both start afresh.
    if (!Owner().IsActiveInHierarchy()) {
        std::ranges::fill(_parameters, 0);
        for (RunningLayer& running : _layers) {
            running.playbacks = {{}};
        }
    }
}

void Animator::Animate(float seconds) {
    // Conditions are tested on this copy, while used triggers are cleared in the original. One
    // trigger can therefore move several layers in the same frame.
    _parametersSeen = _parameters;
    _pose = _rig->RestPose();
    for (RunningLayer& running : _layers) {
        TakeTransition(running, seconds);
        Advance(running, seconds);
        AddToPose(running);
    }
    _rig->Apply(_pose);
}

int& Animator::Parameter(std::string_view name) {
    const auto& declared = _machine->parameters;
    const auto found = std::ranges::find(declared, name, &StateMachine::Parameter::name);
    if (found == declared.end()) {
        throw ArgumentError(fmt::format("The animator has no parameter {}", name));
    }
    // Lets parameters be set before OnCreated, whose own resize to the same size then keeps the
    // values.
    _parameters.resize(declared.size());
    return _parameters[static_cast<std::size_t>(found - declared.begin())];
}

std::vector<Animator::RunningLayer> Animator::BindLayers(Rig& rig) const {
    std::vector<RunningLayer> layers;
    std::size_t clips = 0;
    for (const StateMachine::Layer& layer : _machine->layers) {
        layers.push_back({&layer, clips});
        for (const StateMachine::State& state : layer.states) {
            // Ends up one past the layer's last clip, where the next layer starts: after three
            // states bound as 0 to 2, that is 3.
            clips = rig.Bind(*state.clip) + 1;
        }
    }
    return layers;
}

bool Animator::Holds(const StateMachine::Transition& transition, const RunningLayer& running, float seconds) const {
    const Playback& current = running.playbacks.back();
    // An empty list means from any state.
    if (!transition.from.empty() && std::ranges::find(transition.from, current.state) == transition.from.end()) {
        return false;
    }
    if (transition.exitTime) {
        const StateMachine::State& state = running.layer->states[current.state];
        // The exit time is a fraction of the clip: 0.9 of 2 s is 1.8. At speed 0.5, a playback at
        // 3.5 s that advances by 0.2 s goes from 1.75 to 1.85 and passes it. A loop has to cross
        // the point within this step, in whichever round; other clips qualify from then on.
        const float exit = *transition.exitTime * state.clip->length;
        const float from = current.seconds * state.speed;
        const float to = from + seconds * state.speed;
        if (!(state.clip->loops ? state.clip->Passes(exit, from, to) : to >= exit)) {
            return false;
        }
    }
    return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
        return _parametersSeen[condition.parameter] == condition.value;
    });
}

void Animator::TakeTransition(RunningLayer& running, float seconds) {
    for (const StateMachine::Transition& transition : running.layer->transitions) {
        if (!Holds(transition, running, seconds)) {
            continue;
        }
        for (const StateMachine::Condition& condition : transition.conditions) {
            if (_machine->parameters[condition.parameter].kind == StateMachine::ParameterKind::Trigger) {
                _parameters[condition.parameter] = 0;
            }
        }
        // "From any state" into the current one only uses up its triggers.
        if (!transition.from.empty() || transition.to != running.playbacks.back().state) {
            // The old state stays below and plays on while the new one fades in. Returning here
            // limits a layer to one new playback a frame, the first in the order of the
            // transitions.
            running.playbacks.push_back({transition.to, transition.fadeSeconds});
            return;
        }
    }
}

void Animator::Advance(RunningLayer& running, float seconds) {
    std::vector<Playback>& playbacks = running.playbacks;
    const StateMachine::State& state = running.layer->states[playbacks.back().state];
    const float before = playbacks.back().seconds * state.speed;
    std::ptrdiff_t lastWhole = 0;
    for (Playback& playback : playbacks) {
        playback.seconds += seconds;
        // A playback that has fully faded in hides all before it, so those are dropped. If the
        // second of three is done, the first goes and the third keeps fading. The current one is
        // never dropped, and a fade of 0 is over at once.
        if (playback.seconds >= playback.fadeSeconds) {
            lastWhole = &playback - playbacks.data();
        }
    }
    playbacks.erase(playbacks.begin(), playbacks.begin() + lastWhole);
    // Events come from the current state alone; states being faded out raise none.
    _rig->RaiseEvents(*state.clip, before, playbacks.back().seconds * state.speed);
}

void Animator::AddToPose(const RunningLayer& running) {
    const auto sample = [&](const Playback& playback, Pose& pose) {
        const float speed = running.layer->states[playback.state].speed;
        _rig->Sample(running.firstClip + playback.state, playback.seconds * speed, pose);
    };
    // An incoming state is sampled over the pose of the layers below, not over the outgoing state,
    // so what its clip does not drive returns to those layers during the fade.
    _lowerLayers = _pose;
    sample(running.playbacks.front(), _pose);
    for (const Playback& playback : std::span(running.playbacks).subspan(1)) {
        _incoming = _lowerLayers;
        sample(playback, _incoming);
        // The division is sound because Advance leaves no finished fade after the first playback.
        // 0.15 s into a fade of 0.3 s gives 0.5.
        _rig->Blend(_pose, _incoming, Eased(Ease::InOutSine, playback.seconds / playback.fadeSeconds));
    }
}

}  // namespace engine
