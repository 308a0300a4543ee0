#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/platform/java_object.h"

namespace engine {

struct JavaCall {
    std::string className;
    std::string method;
    JavaArguments arguments;
};

/// The way from the game to the phone's Java side. The host defines the classes; the game reaches them through
/// `JavaClass`. A wrong class, member or argument type throws `JavaError`.
class JavaBridge final : public Service<JavaBridge> {
public:
    /// The engine's own class on the Java side. Its static field "currentActivity" holds the activity.
    static constexpr const char* kPlayerClass = "com.brightfold.engine.EnginePlayer";

    JavaBridge() = default;

    /// Calls a method of a Java object.
    template <class Result = void>
    static Result Call(const JavaRef& object, std::string_view method, const JavaArguments& arguments = {}) {
        return Current().Invoke(object, method, arguments).As<Result>();
    }

    /// The class of that name, added if it is new, to define static members on.
    JavaObject& DefineClass(const std::string& name);
    const JavaRef& FindClass(const std::string& name) const;
    void RemoveClasses() { _classes.clear(); }

    /// Raised before every call from the game, also one that then fails.
    Event<const JavaCall&> OnCall;

private:
    JavaValue Invoke(const JavaRef& object, std::string_view method, const JavaArguments& arguments) const;

    std::map<std::string, JavaRef> _classes;
};

/// The game's handle of a Java class.
class JavaClass {
public:
    /// Throws `JavaError` when the phone has no such class.
    explicit JavaClass(std::string name) : _name(std::move(name)) { Find(); }

    template <class Result = void>
    Result CallStatic(std::string_view method, const JavaArguments& arguments = {}) const {
        return JavaBridge::Call<Result>(Find(), method, arguments);
    }

    template <class Result>
    Result GetStatic(std::string_view field) const {
        return Find()->ReadField(field).As<Result>();
    }

    JavaRef New(const JavaArguments& arguments = {}) const {
        return CallStatic<JavaRef>(JavaObject::kConstructor, arguments);
    }

private:
    const JavaRef& Find() const { return JavaBridge::Current().FindClass(_name); }

    std::string _name;
};

}  // namespace engine
