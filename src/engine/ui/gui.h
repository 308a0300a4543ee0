#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/math/rect.h"
#include "engine/ui/text_layout.h"

namespace engine {

class InterfacePainter;

/// Immediate-mode controls for debug views, to be called from `OnGui`. They last for that frame and are drawn above
/// the canvases. Areas are in screen pixels from the bottom left.
class Gui final : public Service<Gui> {
public:
    Gui() = default;

    static void Label(const Rect& area, std::string_view text);
    /// True in the frame in which the pointer goes down on it.
    static bool Button(const Rect& area, std::string_view text);

    // The interface's side.
    void BeginPass() { _controls.clear(); }
    bool HasButtonAt(Vector2 point) const;
    void Paint(InterfacePainter& painter);

private:
    struct Control {
        Rect area;
        std::string text;
        bool isButton;
    };

    std::vector<Control> _controls;
    TextLayout _layout;
};

}  // namespace engine
