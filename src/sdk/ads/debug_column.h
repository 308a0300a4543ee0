#pragma once

#include <string_view>

#include "engine/core/screen.h"
#include "engine/ui/gui.h"

namespace sdk {

/// Lays the controls of one `OnGui` pass out in rows, down from the top of the screen.
class DebugColumn {
public:
    void Label(std::string_view text) { engine::Gui::Label(NextRow(), text); }
    bool Button(std::string_view text) { return engine::Gui::Button(NextRow(), text); }

private:
    static constexpr float kRowsPerScreen = 20.0f;

    engine::Rect NextRow() {
        const engine::Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
        const float height = screen.y / kRowsPerScreen;
        const float centre = screen.y - static_cast<float>(++_rows) * height;
        return engine::Rect::Around({screen.x / 2.0f, centre}, engine::Vector2(screen.x, height) * 0.9f);
    }

    int _rows = 0;
};

}  // namespace sdk
