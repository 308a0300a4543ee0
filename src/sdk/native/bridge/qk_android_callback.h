#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/platform/java_value.h"

namespace engine {
class SceneObject;
}

namespace sdk {

/// Delivers a plug-in's answers to a callback: at once, or through the scheduler after a delay in real time.
class QKAndroidCallback {
public:
    using Callback = std::function<void(const engine::JavaArguments&)>;

    /// A time below 0 means at once, on the calling thread; any other goes through the main loop, from any thread.
    void Setup(Callback callback, float t);
    const Callback& ProxyCallback() const { return proxyCallback; }
    void DynamicInvoke(const engine::JavaArguments& args) const;

private:
    /// What delayed deliveries are registered for. It goes with its scene, and the next callback makes another.
    static inline engine::Ref<engine::SceneObject> dummyObject;

    Callback proxyCallback;
    float time = -1.0f;
};

}  // namespace sdk
