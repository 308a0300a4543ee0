#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace desktop {

class ActivityPlugin;
struct Dialog;

/// Draws the activity's open dialog on a card that fits its message, and passes the presses back.
class DialogView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DialogView>& type);

    void Show(ActivityPlugin& activity);

private:
    void ShowButtons(const Dialog& dialog, ActivityPlugin& activity);

    engine::Ref<engine::Button> _outside;
    /// As large as a dialog without message or buttons.
    engine::Ref<engine::RectTransform> _card;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::RectTransform> _buttonRow;
    /// Positive, negative and neutral, which is from right to left.
    std::vector<engine::Ref<engine::Image>> _buttons;
    std::shared_ptr<engine::Sprite> _boldSprite;
    float _buttonGap = 0.0f;
};

}  // namespace desktop
