/*
 * Answers the game's calls to the QKActivity module, keeping open dialogs as a stack and at most
 * one toast. ShowPopup pushes a dialog, and a button press or a cancel pops the newest, so the one
 * beneath is open again. Each change raises OnChanged.
 */
#include "desktop/phone/activity_plugin.h"

namespace desktop {
namespace {

constexpr double kToastSeconds = 2.0;

}  // namespace

ActivityPlugin::ActivityPlugin() {
    engine::JavaObject& java = DefineModule("QKActivity");
    java.Define("QKActivityShowPopup", this, &ActivityPlugin::ShowPopup);
    java.Define("QKActivityShowToast", this, &ActivityPlugin::ShowToast);
    java.Define("QKActivitySetCallbackChangeVisibleState",
                [this](Callback callback) { _onVisibilityChanged = std::move(callback); });
    java.Define("QKActivityIsNeedToUpdate", [] { return false; });
    java.Define("QKActivitySetDebugEnable", [](bool) {});
}

void ActivityPlugin::ShowPopup(std::string title, std::string message, bool isCancelable,
                               const engine::JavaStrings& labels, Callback positive, Callback negative,
                               Callback neutral, bool isPositiveBold) {
    // The three labels are read by index below, so a shorter array is refused first. Further
    // labels are ignored.
    if (labels.size() < 3) {
        throw engine::JavaError("java.lang.ArrayIndexOutOfBoundsException: a dialog takes three labels");
    }
    _dialogs.push_back({
        .title = std::move(title),
        .message = std::move(message),
        .isCancelable = isCancelable,
        .isPositiveBold = isPositiveBold,
        .buttons = {{{labels[0], std::move(positive)},
                     {labels[1], std::move(negative)},
                     {labels[2], std::move(neutral)}}},
    });
    OnChanged.Raise();
}

bool ActivityPlugin::PressDialogButton(std::string_view label) {
    if (const Dialog* dialog = OpenDialog()) {
        for (const Dialog::Button& button : dialog->buttons) {
            // A missing label equals no text, so a place without a button can never be pressed. Of
            // two equal labels, the first wins.
            if (button.label == label) {
                // Posted before closing, because CloseDialog destroys the dialog that `button`
                // belongs to. For the same reason the loop must not go on afterwards.
                button.onClick.Post();
                CloseDialog();
                return true;
            }
        }
    }
    return false;
}

void ActivityPlugin::CancelDialog() {
    // Cancelling runs none of the three callbacks.
    if (const Dialog* dialog = OpenDialog(); dialog != nullptr && dialog->isCancelable) {
        CloseDialog();
    }
}

void ActivityPlugin::CloseDialog() {
    _dialogs.pop_back();
    OnChanged.Raise();
}

void ActivityPlugin::ShowToast(std::string text) {
    _toast = std::move(text);
    // Otherwise the last toast's timer would cut this one short: with toasts at 0 and 1.5 seconds,
    // the second would vanish at 2 instead of 3.5.
    _toastEnd.Cancel();
    if (!_toast.empty()) {
        // The empty text clears the toast and starts no new timer, so this ends after one round.
        _toastEnd = After(kToastSeconds, [this] { ShowToast({}); });
    }
    OnChanged.Raise();
}

}  // namespace desktop
