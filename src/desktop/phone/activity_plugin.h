#pragma once

#include <array>

#include "desktop/phone/plugin.h"
#include "engine/core/event.h"

namespace desktop {

struct Dialog {
    struct Button {
        /// None when the dialog has no button in this place.
        std::optional<std::string> label;
        Callback onClick;
    };

    std::string title;
    std::string message;
    bool isCancelable = false;
    bool isPositiveBold = false;
    /// Positive, negative and neutral.
    std::array<Button, 3> buttons;
};

/// The publisher's main activity: native dialogs, toasts, and whether the game can be seen.
class ActivityPlugin final : public Plugin {
public:
    ActivityPlugin();

    /// The newest of the open dialogs; null when there is none.
    const Dialog* OpenDialog() const { return _dialogs.empty() ? nullptr : &_dialogs.back(); }
    /// Closes the open dialog and reports the click. False when it has no such button.
    bool PressDialogButton(std::string_view label);
    /// A touch beside the open dialog, which closes it if it is cancelable.
    void CancelDialog();

    /// Empty while none shows.
    const std::string& Toast() const { return _toast; }

    void SetVisible(bool isVisible) const { _onVisibilityChanged.CallNow({isVisible}); }

    /// Raised when a dialog or a toast comes or goes.
    engine::Event<> OnChanged;

private:
    void ShowPopup(std::string title, std::string message, bool isCancelable, const engine::JavaStrings& labels,
                   Callback positive, Callback negative, Callback neutral, bool isPositiveBold);
    void CloseDialog();
    void ShowToast(std::string text);

    std::vector<Dialog> _dialogs;
    std::string _toast;
    engine::TimerHandle _toastEnd;
    Callback _onVisibilityChanged;
};

}  // namespace desktop
