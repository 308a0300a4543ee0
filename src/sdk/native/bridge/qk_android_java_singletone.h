#pragma once

#include <optional>
#include <string>

#include "engine/platform/java_bridge.h"
#include "engine/reflect/type_builder.h"

namespace sdk {

enum class QKAndroidPlatforms { Android, Amazon };

/// Static calls on the Java class of the module `T`: "com.qklibset.Name.Name", where the name is that of `T` unless
/// another was registered. What Java throws reaches the caller as a `JavaError`.
template <class T>
class QKAndroidJavaSingletone {
public:
    QKAndroidJavaSingletone() = delete;

    static const engine::JavaClass& Instance() {
        if (!instance) {
            if (className.empty()) {
                className = engine::TypeOf<T>().name;
            }
            instance.emplace("com.qklibset." + className + "." + className);
        }
        return *instance;
    }

    /// Has no effect once the class has been used.
    static void RegisterClassName(std::string name) { className = std::move(name); }

    template <class ReturnType = void>
    static ReturnType CallStatic(std::string_view methodName, const engine::JavaArguments& args = {}) {
        return Instance().template CallStatic<ReturnType>(methodName, args);
    }

private:
    static inline std::optional<engine::JavaClass> instance;
    static inline std::string className;
};

}  // namespace sdk
