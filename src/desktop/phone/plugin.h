#pragma once

#include "engine/core/timers.h"
#include "engine/platform/java_object.h"

namespace desktop {

/// A parameter of a plug-in method that takes the publisher's callback interface. It may be null, and then ignores
/// its answers.
class Callback {
public:
    static bool Accepts(const engine::JavaValue& value);

    Callback() = default;
    explicit Callback(const engine::JavaValue& value) : _proxy(value.As<engine::JavaRef>()) {}

    /// Answers at the start of the next frame.
    void Post(engine::JavaArguments arguments = {}) const;
    /// For the one moment after which no frame comes: going to the background.
    void CallNow(const engine::JavaArguments& arguments) const;

private:
    engine::JavaRef _proxy;
};

/// The base of a simulated plug-in. Its constructor defines the plug-in's Java methods, and the phone holds it as a
/// member.
class Plugin : public engine::Object {
protected:
    /// The Java class of one of the publisher's modules.
    static engine::JavaObject& DefineModule(std::string_view module);

    /// On real time, since a plug-in knows nothing of the game's.
    engine::TimerHandle After(double seconds, engine::Action action) const;
};

}  // namespace desktop
