#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace sdk {

struct QKAndroidButtonOnPopup {
    enum class ButtonIndex { Positive, Negative, Neutral };

    std::string label;
    /// May be empty.
    engine::Action clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The app's main Java activity.
class QKActivity {
public:
    static constexpr const char* METHOD_IS_NEED_TO_UPDATE = "QKActivityIsNeedToUpdate";
    static constexpr const char* METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "QKActivitySetCallbackChangeVisibleState";
    static constexpr const char* METHOD_DEBUG_ENABLE = "QKActivitySetDebugEnable";
    static constexpr const char* METHOD_SHOW_TOAST = "QKActivityShowToast";
    static constexpr const char* METHOD_SHOW_POPUP = "QKActivityShowPopup";

    /// An event of `isVisible` whose first subscriber makes it register with the plug-in.
    struct VisibleStateEvent {
        void Subscribe(engine::Delegate<void(bool)> handler) const;
        void Unsubscribe(const engine::Delegate<void(bool)>& handler) const;
    };
    static constexpr VisibleStateEvent OnChangeVisibleState{};

    QKActivity() = delete;

    static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    /// Shows the native dialog. Of two buttons with one index, the later counts.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<QKAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);

private:
    static void InvokeOnChangeVisibleState(bool isVisible) { callbackChangeVisibleState.Raise(isVisible); }

    static inline engine::Event<bool> callbackChangeVisibleState;
};

}  // namespace sdk
