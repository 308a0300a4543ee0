/*
 * Fills a fresh copy of the dialog template from the activity's open dialog, growing the card
 * first by the message and then by the button row. Presses go back to the activity, which holds
 * the dialog's state. Show adds to the sizes it finds, so it may run only once per copy.
 */
#include "desktop/phone/overlay/dialog_view.h"

#include <algorithm>

#include "desktop/phone/activity_plugin.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace desktop {

void DialogView::Describe(engine::TypeBuilder<DialogView>& type) {
    type.Field("_outside", &DialogView::_outside).Required();
    type.Field("_card", &DialogView::_card).Required();
    type.Field("_title", &DialogView::_title).Required();
    type.Field("_message", &DialogView::_message).Required();
    type.Field("_buttonRow", &DialogView::_buttonRow).Required();
    type.Field("_buttons", &DialogView::_buttons).Required();
    type.Field("_boldSprite", &DialogView::_boldSprite);
    type.Field("_buttonGap", &DialogView::_buttonGap);
}

void DialogView::Show(ActivityPlugin& activity) {
    // A dialog must be open, as the pointer is not checked.
    const Dialog& dialog = *activity.OpenDialog();
    _title->SetText(dialog.title);
    _message->SetText(dialog.message);
    _outside->SetInteractable(dialog.isCancelable);
    _outside->clicked.Subscribe(&activity, &ActivityPlugin::CancelDialog);

    // Measured after the text is set. A message 80 high moves down by 40 and makes the card 80
    // higher.
    const float messageHeight = _message->Extent().y;
    _message->SetAnchoredPosition(_message->AnchoredPosition() - engine::Vector2(0.0f, messageHeight / 2.0f));
    _card->SetSize(_card->Size() + engine::Vector2(0.0f, messageHeight));
    ShowButtons(dialog, activity);
}

void DialogView::ShowButtons(const Dialog& dialog, ActivityPlugin& activity) {
    // Buttons without a label take up no room, and a dialog without any keeps the card free of the
    // row.
    const auto count = std::ranges::count_if(dialog.buttons, [](const auto& button) { return !!button.label; });
    if (count == 0) {
        return;
    }
    const engine::Vector2 row = _buttonRow->Size();
    _card->SetSize(_card->Size() + engine::Vector2(0.0f, row.y + _buttonGap));
    if (dialog.isPositiveBold) {
        _buttons.front()->SetSprite(_boldSprite);
    }

    // In a row of 620 with a gap of 20, two buttons get a pitch of 320 and a width of 300, centred
    // at 160 and -160, so their outer edges meet the row's at 310 and -310. A single button fills
    // the row.
    const float pitch = (row.x + _buttonGap) / static_cast<float>(count);
    float centre = (row.x + _buttonGap - pitch) / 2.0f;
    for (std::size_t slot = 0; slot < dialog.buttons.size(); ++slot) {
        if (const std::optional<std::string>& label = dialog.buttons[slot].label) {
            engine::Image& image = *_buttons.at(slot);
            engine::SceneObject& object = image.Owner();
            object.SetName(*label);
            object.SetActive(true);
            image.SetSize({pitch - _buttonGap, row.y});
            image.SetAnchoredPosition({centre, 0.0f});
            object.Child(0).Require<engine::Text>().SetText(*label);
            // The label is captured by value, so the handler does not depend on the dialog's own
            // copy.
            object.Require<engine::Button>().clicked.Subscribe(
                &activity, [&activity, label] { activity.PressDialogButton(*label); });
            // Moves left only after a button that is shown, so a missing one leaves no hole.
            centre -= pitch;
        }
    }
}

}  // namespace desktop
