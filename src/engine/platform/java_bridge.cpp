/*
 * Keeps the Java classes by name and passes calls on to their objects, telling listeners first.
 */
#include "engine/platform/java_bridge.h"

namespace engine {

JavaObject& JavaBridge::DefineClass(const std::string& name) {
    JavaRef& defined = _classes[name];
    // A known class keeps the members it already has.
    if (!defined) {
        defined = std::make_shared<JavaObject>(name);
    }
    return *defined;
}

// The reference holds until `RemoveClasses`; adding other classes does not move it.
const JavaRef& JavaBridge::FindClass(const std::string& name) const {
    const auto found = _classes.find(name);
    if (found == _classes.end()) {
        throw JavaError("java.lang.ClassNotFoundException: " + name);
    }
    return found->second;
}

JavaValue JavaBridge::Invoke(const JavaRef& object, std::string_view method, const JavaArguments& arguments) const {
    // Comes before the event, which needs the object's class name.
    if (!object) {
        throw JavaError("java.lang.NullPointerException: " + std::string(method));
    }
    if (OnCall.HasSubscribers()) {
        OnCall.Raise({object->ClassName(), std::string(method), arguments});
    }
    return object->Invoke(method, arguments);
}

}  // namespace engine
