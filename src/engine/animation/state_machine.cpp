/*
 * Reads a state machine asset from its data node, from the outside in: the machine, its layers,
 * and their states and transitions. Names in the file become indices into the lists read so far,
 * so parameters must come before layers, and a layer's states before its transitions. Unknown
 * names are reported at the node that holds them.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/data_node.h"

namespace engine {
namespace {

// Gives the position of the first item of that name. `node` serves just to tell where in the file
// the bad name stands.
template <class Named>
std::size_t IndexByName(const std::vector<Named>& items, const std::string& name, const DataNode& node) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) {
        node.Fail(fmt::format("\"{}\" is not declared", name));
    }
    return static_cast<std::size_t>(found - items.begin());
}

StateMachine::Transition ReadTransition(const DataNode& node, const StateMachine& machine,
                                        const StateMachine::Layer& layer) {
    node.AllowOnly({"from", "to", "when", "exitTime", "fade"});
    // Looks in this layer's states alone, so a transition cannot lead to or from a state of
    // another layer.
    const auto state = [&](const DataNode& name) { return IndexByName(layer.states, name.As<std::string>(), name); };

    StateMachine::Transition transition{
        .to = state(node["to"]),
        .exitTime = node.Or<std::optional<float>>("exitTime", std::nullopt),
        .fadeSeconds = node.Or("fade", 0.0f),
    };
    if (const auto from = node.Find("from")) {
        // `from` may be one name or an array of them, and a lone name is treated as an array of
        // one. Without it the list stays empty, which stands for any state; an empty array has the
        // same effect.
        std::ranges::transform(from->IsArray() ? from->Elements() : std::vector{*from},
                               std::back_inserter(transition.from), state);
    }
    if (const auto conditions = node.Find("when")) {
        for (const auto& [name, value] : conditions->Members()) {
            const std::size_t parameter = IndexByName(machine.parameters, name, value);
            const bool isInteger = machine.parameters[parameter].kind == StateMachine::ParameterKind::Integer;
            // The declared kind decides how the value is read. Triggers and booleans become 1 or
            // 0, the same numbers that the `Animator` setters store, so `true` is kept as 1 and an
            // integer 3 as 3.
            transition.conditions.push_back({parameter, isInteger ? value.As<int>() : int{value.As<bool>()}});
        }
    }
    return transition;
}

StateMachine::Layer ReadLayer(const DataNode& node, const StateMachine& machine) {
    node.AllowOnly({"states", "transitions"});
    StateMachine::Layer layer;
    for (const auto& [name, state] : node["states"].Members()) {
        state.AllowOnly({"clip", "speed"});
        const auto clip = state.Or<std::shared_ptr<AnimationClip>>("clip", nullptr);
        // A state without a clip gets an empty one, so that `State::clip` is not null and users
        // need not test for it.
        layer.states.push_back({name, clip ? clip : std::make_shared<AnimationClip>(), state.Or("speed", 1.0f)});
    }
    if (layer.states.empty()) {
        node.Fail("a layer needs a state");
    }
    if (const auto transitions = node.Find("transitions")) {
        // By now `layer.states` is complete, so a transition may name a state whatever its place
        // in the file.
        for (const DataNode& transition : transitions->Elements()) {
            layer.transitions.push_back(ReadTransition(transition, machine, layer));
        }
    }
    return layer;
}

void ReadMachine(StateMachine& machine, const DataNode& node) {
    node.AllowOnly({"parameters", "layers"});
    if (const auto parameters = node.Find("parameters")) {
        for (const auto& [name, kind] : parameters->Members()) {
            machine.parameters.push_back({name, kind.As<StateMachine::ParameterKind>()});
        }
    }
    // The layers look up the parameters by name and kind, so the parameters above must all be in
    // the machine already.
    for (const DataNode& layer : node["layers"].Elements()) {
        machine.layers.push_back(ReadLayer(layer, machine));
    }
    if (machine.layers.empty()) {
        node.Fail("a state machine needs a layer");
    }
}

}  // namespace

void StateMachine::Describe(TypeBuilder<StateMachine>& type) {
    type.ReadWith(&ReadMachine);
}

// These are the words that a file may use for the kind of a parameter.
void DescribeEnum(TypeBuilder<StateMachine::ParameterKind>& type) {
    using enum StateMachine::ParameterKind;
    type.Values({{"Trigger", Trigger}, {"Boolean", Boolean}, {"Integer", Integer}});
}

}  // namespace engine
