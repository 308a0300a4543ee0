#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The asset that an `Animator` runs. The file format is described in docs/animation.md.
struct StateMachine {
    enum class ParameterKind { Trigger, Boolean, Integer };

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    struct State {
        std::string name;
        /// Never null; may have no tracks.
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };

    struct Condition {
        std::size_t parameter;
        int value;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fadeSeconds = 0.0f;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    static void Describe(TypeBuilder<StateMachine>& type);
    friend void DescribeEnum(TypeBuilder<ParameterKind>& type);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace engine
