#include "sdk/native/bridge/qk_android_callback.h"

#include "engine/scene/scene.h"
#include "foundation/scheduler/scheduler.h"

namespace sdk {

void QKAndroidCallback::Setup(Callback callback, float t) {
    if (!dummyObject) {
        dummyObject = engine::Scene::Create("AndroidCallbacksDummy");
    }
    proxyCallback = std::move(callback);
    time = t;
}

void QKAndroidCallback::DynamicInvoke(const engine::JavaArguments& args) const {
    if (!proxyCallback) {
        return;
    }
    if (time >= 0.0f) {
        foundation::Scheduler::Instance()->CallMethodWithDelay(
            dummyObject.Get(), [callback = proxyCallback, args] { callback(args); }, time, true);
    } else {
        proxyCallback(args);
    }
}

}  // namespace sdk
