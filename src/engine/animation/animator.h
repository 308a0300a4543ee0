#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animations.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// Runs a state machine on its object. Disabling it freezes it; deactivating its object sends it back to the start.
/// Naming a parameter that the machine lacks is an `ArgumentError`.
class Animator final : public Animated {
public:
    static void Describe(TypeBuilder<Animator>& type);

    void SetTrigger(std::string_view name) { Parameter(name) = 1; }
    void ResetTrigger(std::string_view name) { Parameter(name) = 0; }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value ? 1 : 0; }
    void SetInteger(std::string_view name, int value) { Parameter(name) = value; }

    bool HasParameter(std::string_view name) const;

    /// Of the first layer. A state counts from the moment that it begins to fade in.
    bool IsInState(std::string_view name) const;

private:
    struct Playback {
        std::size_t state = 0;
        float fadeSeconds = 0.0f;
        float seconds = 0.0f;
    };

    struct RunningLayer {
        const StateMachine::Layer* layer;
        /// The rig's number for the clip of the first state; the other states follow.
        std::size_t firstClip;
        /// Each fades in over those before it. The last is the current state.
        std::vector<Playback> playbacks{{}};
    };

    void OnCreated() override;
    void OnDeactivated() override;
    void Animate(float seconds) override;

    int& Parameter(std::string_view name);
    std::vector<RunningLayer> BindLayers(Rig& rig) const;
    bool Holds(const StateMachine::Transition& transition, const RunningLayer& running, float seconds) const;
    void TakeTransition(RunningLayer& running, float seconds);
    void Advance(RunningLayer& running, float seconds);
    void AddToPose(const RunningLayer& running);

    std::shared_ptr<StateMachine> _machine;

    std::optional<Rig> _rig;
    std::vector<RunningLayer> _layers;
    std::vector<int> _parameters;
    /// As the parameters were before this frame's transitions, so that one trigger can serve several layers.
    std::vector<int> _parametersSeen;
    Pose _pose;
    Pose _lowerLayers;
    Pose _incoming;
};

}  // namespace engine
