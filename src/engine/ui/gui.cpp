/*
 * Records the controls that debug code asks for and paints them later. Button also answers at
 * once, from the pointer's state and not from anything drawn. The list lasts until the next
 * BeginPass, so HasButtonAt and Paint see the controls of the latest pass.
 */
#include "engine/ui/gui.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_painter.h"

namespace engine {
namespace {

constexpr Color kButtonColor{0.2f, 0.2f, 0.25f, 0.85f};
constexpr float kFontSize = 40.0f;
constexpr TextOutline kOutline{.width = 3.0f};

}  // namespace

void Gui::Label(const Rect& area, std::string_view text) {
    Current()._controls.push_back({area, std::string(text), false});
}

bool Gui::Button(const Rect& area, std::string_view text) {
    Current()._controls.push_back({area, std::string(text), true});
    return Input::PointerWentDown() && area.Contains(Input::PointerPosition());
}

bool Gui::HasButtonAt(Vector2 point) const {
    return std::ranges::any_of(
        _controls, [&](const Control& control) { return control.isButton && control.area.Contains(point); });
}

void Gui::Paint(InterfacePainter& painter) {
    const float scale = Canvas::PixelsPerUnit();
    for (const Control& control : _controls) {
        // The area is in pixels, but text is laid out in canvas units. At a scale of 2, 200 pixels
        // become 100 units and the matrix doubles them again, so the font grows with the screen.
        const Vector2 size = control.area.Size() / scale;
        const Matrix4 moved = glm::translate(Matrix4(1.0f), Vector3(control.area.Centre(), 0.0f));
        painter.BeginElement(glm::scale(moved, Vector3(scale)), 1.0f, control.area);
        if (control.isButton) {
            painter.PaintPlain(Rect::Around({}, size), kButtonColor);
        }
        const TextAlign align = control.isButton ? TextAlign::Centre : TextAlign::Left;
        _layout.Set(Interface::Current().Typeface(), control.text, {kFontSize, align, true}, size);
        painter.PaintText(_layout, kWhite, kOutline);
    }
}

}  // namespace engine
