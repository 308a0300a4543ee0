/*
 * Forwards requests to static methods of the activity's Java class and brings its visibility
 * changes back as an event. Java is told of the visibility callback only when a subscriber
 * arrives, and that one callback raises the shared event for all handlers.
 */
#include "sdk/native/bridge/qk_activity.h"

#include <array>

#include "foundation/logging/custom_debug.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<QKActivity>;

}  // namespace

// Registration comes before the handler is added: if Java throws, the event stays empty and the
// next Subscribe tries again. After the last handler has left, a new one registers anew.
void QKActivity::VisibleStateEvent::Subscribe(engine::Delegate<void(bool)> handler) const {
    if (!callbackChangeVisibleState.HasSubscribers()) {
        Plugin::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE,
                           {QKAndroidJavaCallback::ProxyCallback(&InvokeOnChangeVisibleState)});
    }
    callbackChangeVisibleState.Subscribe(std::move(handler));
}

void QKActivity::VisibleStateEvent::Unsubscribe(const engine::Delegate<void(bool)>& handler) const {
    callbackChangeVisibleState.Unsubscribe(handler);
}

bool QKActivity::IsNeedUpdate() {
    return Plugin::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}

void QKActivity::SetDebugEnable(bool value) {
    Plugin::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void QKActivity::ShowToast(const std::string& text) {
    Plugin::CallStatic(METHOD_SHOW_TOAST, {text});
}

void QKActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<QKAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    foundation::CustomDebug::Log("ShowPopup " + title + ": " + message);

    std::array<engine::JavaRef, 3> proxies;
    engine::JavaStrings labels(proxies.size());
    for (const QKAndroidButtonOnPopup& button : buttons) {
        // Java takes exactly three buttons, placed by index: Positive in 0, Negative in 1, Neutral
        // in 2. A slot without a button keeps its default label and reference, and an index
        // outside the range, even a negative one, is skipped.
        if (const auto slot = static_cast<std::size_t>(button.index); slot < proxies.size()) {
            proxies[slot] = QKAndroidJavaCallback::ProxyCallback(button.clickCallback);
            labels[slot] = button.label;
        }
    }
    Plugin::CallStatic(METHOD_SHOW_POPUP,
                       {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

}  // namespace sdk
