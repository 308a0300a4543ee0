#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/platform/java_value.h"

namespace engine {

/// The receiving end of calls by name: a plug-in's class or object, or a proxy that the game hands to one. A method's
/// Java signature is the parameter list of the C++ function that defines it, and overloads are told apart by that.
class JavaObject {
public:
    /// The name under which a class defines its constructors, which return a `JavaRef`.
    static constexpr const char* kConstructor = "<init>";

    explicit JavaObject(std::string className) : _className(std::move(className)) {}
    JavaObject(const JavaObject&) = delete;
    virtual ~JavaObject() = default;

    /// For a proxy, the interface that it implements.
    const std::string& ClassName() const { return _className; }
    virtual bool IsProxy() const { return false; }

    template <class Function>
    void Define(std::string name, Function function) {
        DefineTyped(std::move(name), std::function(std::move(function)));
    }

    template <class Target, class Result, class... Parameters>
    void Define(std::string name, Target* target, Result (Target::*method)(Parameters...)) {
        DefineTyped(std::move(name), std::function<Result(Parameters...)>(std::bind_front(method, target)));
    }

    void DefineField(std::string name, JavaValue value) { _fields.insert_or_assign(std::move(name), std::move(value)); }

    /// Both throw `JavaError` when there is no such member.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue ReadField(std::string_view field) const;

private:
    /// Gives none when the arguments are not this overload's.
    using Overload = std::function<std::optional<JavaValue>(const JavaArguments&)>;

    template <class Result, class... Parameters>
    void DefineTyped(std::string name, std::function<Result(Parameters...)> function) {
        _methods.emplace(std::move(name), [function = std::move(function)](const JavaArguments& arguments) {
            return TryCall(function, arguments, std::index_sequence_for<Parameters...>());
        });
    }

    template <class Result, class... Parameters, std::size_t... I>
    static std::optional<JavaValue> TryCall(const std::function<Result(Parameters...)>& function,
                                            const JavaArguments& arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(I) || !(arguments[I].template Fits<std::decay_t<Parameters>>() && ...)) {
            return std::nullopt;
        }
        if constexpr (std::is_void_v<Result>) {
            function(arguments[I].template As<std::decay_t<Parameters>>()...);
            return JavaValue();
        } else {
            return JavaValue(function(arguments[I].template As<std::decay_t<Parameters>>()...));
        }
    }

    std::string _className;
    std::multimap<std::string, Overload, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

/// An object of the game's that implements a Java interface, so that a plug-in can call back.
class JavaProxy : public JavaObject {
public:
    using JavaObject::JavaObject;

    bool IsProxy() const final { return true; }
};

}  // namespace engine
