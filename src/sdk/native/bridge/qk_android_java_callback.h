#pragma once

#include <concepts>
#include <tuple>

#include "engine/platform/java_object.h"
#include "sdk/native/bridge/qk_android_callback.h"

namespace sdk {

/// Wraps callbacks into proxies of the plug-ins' callback interface.
class QKAndroidJavaCallback {
public:
    static constexpr const char* QKLIBSET_INTERFACE_CALLBACK = "com.qklibset.QKActivity.IQKLibSetCallback";
    /// The delay of a callback that runs inside the plug-in's call.
    static constexpr float kAtOnce = -1.0f;

    /// Answers "OnCallback" in the one shape of its callback; any other is an error in the plug-in's call.
    class AndroidJavaProxyCallback final : public engine::JavaProxy {
    public:
        template <class... Parameters>
        AndroidJavaProxyCallback(std::function<void(Parameters...)> callback, float time)
            : JavaProxy(QKLIBSET_INTERFACE_CALLBACK) {
            static_assert(IsShape<void(std::decay_t<Parameters>...)>(), "The Java interface has no such overload");
            proxyCallback.Setup(Unboxing(std::move(callback), std::index_sequence_for<Parameters...>()), time);
            Define("OnCallback", [this](Parameters... values) { proxyCallback.DynamicInvoke({values...}); });
        }

    private:
        QKAndroidCallback proxyCallback;
    };

    /// `callback` is a function, a lambda or a `std::function`, which may be empty.
    template <class Callback>
    static engine::JavaRef ProxyCallback(Callback callback, float time = kAtOnce) {
        return std::make_shared<AndroidJavaProxyCallback>(std::function(std::move(callback)), time);
    }

private:
    template <class Shape, class... Shapes>
    static constexpr bool kIsOneOf = (std::same_as<Shape, Shapes> || ...);

    /// Whether the Java interface declares an "OnCallback" with these parameters.
    template <class Shape>
    static constexpr bool IsShape() {
        using S = std::string;
        return kIsOneOf<Shape, void(), void(S), void(S, bool), void(S, int), void(S, S), void(S, S, bool, bool),
                        void(bool), void(int), void(S, S, S, int), void(S, S, int), void(S, S, int, int),
                        void(int, bool), void(engine::JavaStrings), void(int, S, S), void(int, S), void(int, int, S),
                        void(int, int, S, S), void(int, int, int, S), void(int, int, int, S, S)>;
    }

    template <class... Parameters, std::size_t... I>
    static QKAndroidCallback::Callback Unboxing(std::function<void(Parameters...)> callback,
                                                std::index_sequence<I...>) {
        if (!callback) {
            return {};
        }
        return [callback = std::move(callback)]([[maybe_unused]] const engine::JavaArguments& args) {
            callback(args[I].template As<std::decay_t<Parameters>>()...);
        };
    }
};

}  // namespace sdk
