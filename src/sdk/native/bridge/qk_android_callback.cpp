#include "sdk/native/bridge/qk_android_callback.h"

#include "engine/core/main_loop.h"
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
    if (!(time >= 0.0f)) {
        proxyCallback(args);
        return;
    }
    // The scheduler and the dummy object belong to the main thread, which may already have shut the scheduler down.
    engine::Action schedule = [callback = proxyCallback, args, delay = time] {
        if (foundation::Scheduler* scheduler = foundation::Scheduler::Instance()) {
            scheduler->CallMethodWithDelay(dummyObject.Get(), [callback, args] { callback(args); }, delay, true);
        }
    };
    if (engine::MainLoop::IsMainThread()) {
        schedule();
    } else {
        engine::MainLoop::Post(std::move(schedule));
    }
}

}  // namespace sdk
