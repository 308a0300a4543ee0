/*
 * Brings plug-in answers back to the game and gives plug-ins helpers for naming a Java class and
 * starting a timer. Post goes through the main loop and ends in CallNow.
 */
#include "desktop/phone/plugin.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/main_loop.h"
#include "engine/platform/java_bridge.h"

namespace desktop {

bool Callback::Accepts(const engine::JavaValue& value) {
    return value.IsNull() || value.TypeName() == "com.qklibset.QKActivity.IQKLibSetCallback";
}

// The closure holds copies, so the answer goes to the proxy set at this moment, even if the
// callback is replaced before it runs.
void Callback::Post(engine::JavaArguments arguments) const {
    engine::MainLoop::Post([callback = *this, arguments = std::move(arguments)] { callback.CallNow(arguments); });
}

void Callback::CallNow(const engine::JavaArguments& arguments) const {
    // A copy, because the game may replace this callback while it answers.
    if (const engine::JavaRef proxy = _proxy) {
        engine::Guarded(nullptr, [&] { proxy->Invoke("OnCallback", arguments); });
    }
}

// The name fills both places: QKActivity gives com.qklibset.QKActivity.QKActivity.
engine::JavaObject& Plugin::DefineModule(std::string_view module) {
    return engine::JavaBridge::Current().DefineClass(fmt::format("com.qklibset.{0}.{0}", module));
}

engine::TimerHandle Plugin::After(double seconds, engine::Action action) const {
    return engine::Timers::After(this, seconds, engine::TimeBase::Real, std::move(action));
}

}  // namespace desktop
