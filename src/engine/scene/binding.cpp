/*
 * Turns text such as "..:RateUsPopupController.StarPressed(3)" into a target, a method name and an
 * optional whole number, then calls that method through reflection. `Read` looks the method up on
 * the resolved target, and `Invoke` relies on finding it again by name. The argument is passed on
 * either way, and stays 0 without brackets.
 */
#include "engine/scene/binding.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/data_node.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void Binding::Describe(TypeBuilder<Binding>& type) {
    // Described so that a copy of the object calls the copy of the target.
    type.Field("target", &Binding::_target);
    type.ReadWith(&Binding::Read);
}

void Binding::Invoke() const {
    if (Component* target = _target.Get()) {
        const Type& type = target->GetType();
        type.FindMethod(_method)->invoke(type.fromObject(target), _argument);
    }
}

void Binding::Read(const DataNode& node) {
    const auto text = node.As<std::string>();
    const std::size_t colon = text.find(':');
    // Searched from the colon on, so that the dots of an object such as ".." are passed over.
    // Without a colon the search starts at `npos` and finds nothing, so one check covers both.
    const std::size_t dot = text.find('.', colon);
    if (dot == std::string::npos) {
        node.Fail(R"(expected "object:Component.Method")");
    }
    const std::string typeName = text.substr(colon + 1, dot - colon - 1);
    const Type* type = TypeRegistry::Find(typeName);
    if (type == nullptr) {
        node.Fail(fmt::format("unknown component \"{}\"", typeName));
    }
    _target = dynamic_cast<Component*>(node.Resolve(text.substr(0, colon), *type));

    const std::size_t bracket = text.find('(', dot);
    const bool hasArgument = bracket != std::string::npos;
    _method = text.substr(dot + 1, hasArgument ? bracket - dot - 1 : std::string::npos);
    const Method* method = _target ? _target->GetType().FindMethod(_method) : nullptr;
    if (method == nullptr || method->takesArgument != hasArgument) {
        node.Fail(fmt::format("{} has no method {}({})", typeName, _method, hasArgument ? "int" : ""));
    }
    if (hasArgument) {
        const auto [rest, error] = std::from_chars(&text[bracket + 1], text.data() + text.size(), _argument);
        // What follows the number must be exactly the closing bracket: "(3)" passes, "(3.5)" does
        // not.
        if (error != std::errc() || std::string_view(rest) != ")") {
            node.Fail("expected a whole number in the brackets");
        }
    }
}

void InvokeAll(const std::vector<Binding>& bindings) {
    for (const Binding& binding : bindings) {
        binding.Invoke();
    }
}

}  // namespace engine
