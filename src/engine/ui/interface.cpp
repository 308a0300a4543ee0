/*
 * Flattens the active canvases into a list of elements, then draws from that list. LayOut has to
 * run first: it sorts the canvases, places their elements and notes the opacity and clip that each
 * inherits, and HidesTheWorld and Draw read what it left. The list is split at the lowest modal
 * canvas, so that effects can be drawn between the two parts.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/interface_painter.h"

namespace engine {
namespace {

/// Whether a matrix keeps rectangles upright, so that their bounds are all that they cover.
bool IsUpright(const Matrix4& matrix) {
    return matrix[0].y == 0.0f && matrix[1].x == 0.0f;
}

}  // namespace

Interface::Interface() = default;
Interface::~Interface() = default;

Font& Interface::Typeface() {
    if (!_typeface) {
        _typeface = std::make_unique<Font>("fonts/Quicksand-Bold.ttf");
    }
    return *_typeface;
}

void Interface::RunGuiPass() {
    _gui.BeginPass();
    Scene::Current().RunHook(RepeatedHook::Gui);
}

void Interface::Draw(const std::function<void()>& drawEffects) {
    if (!_painter) {
        _painter = std::make_unique<InterfacePainter>(Typeface());
    }
    const std::span<const Element> elements = _elements;
    // Without a modal canvas the split lies at the end, and the second layer is empty.
    const std::size_t firstModal = _firstModal.value_or(elements.size());
    DrawLayer(elements.first(firstModal), /*hasGui=*/true);
    drawEffects();
    DrawLayer(elements.subspan(firstModal), /*hasGui=*/false);
}

void Interface::DrawLayer(std::span<const Element> elements, bool hasGui) {
    Paint(elements, hasGui);
    // On true the layer is painted once more before anything is submitted. Paint clears the
    // painter first, so nothing is doubled.
    if (_painter->MakeRoomForGlyphs()) {
        Paint(elements, hasGui);
    }
    _painter->Submit();
}

void Interface::Paint(std::span<const Element> elements, bool hasGui) {
    _painter->Clear();
    for (const Element& element : elements) {
        if (element.alpha > 0.0f) {
            _painter->BeginElement(element.rect->GetTransform().LocalToWorld(), element.alpha, element.clip);
            element.rect->Paint(*_painter);
        }
    }
    if (hasGui) {
        _gui.Paint(*_painter);
    }
}

void Interface::LayOut() {
    // An insertion sort, which leaves canvases of one order as they came.
    for (auto next = _canvases.begin(); next != _canvases.end(); ++next) {
        const auto place = std::ranges::upper_bound(_canvases.begin(), next, (*next)->Sorting(), {}, &Canvas::Sorting);
        std::rotate(place, next, next + 1);
    }
    _elements.clear();
    _firstTouchable = 0;
    _firstModal.reset();
    for (const Canvas* canvas : _canvases) {
        if (canvas->IsModal()) {
            // With canvases of 3, 2 and 4 elements, the last two modal, _firstTouchable ends at 5,
            // where the topmost modal canvas starts, while _firstModal stays at 3, where the
            // lowest does.
            _firstTouchable = _elements.size();
            _firstModal = _firstModal.value_or(_firstTouchable);
        }
        LayOut(canvas->Owner(), 1.0f, {{}, {Screen::Width(), Screen::Height()}});
    }
}

bool Interface::HidesTheWorld() const {
    const Rect screen{{}, {Screen::Width(), Screen::Height()}};
    // Layout leaves rounding errors far below a pixel.
    constexpr float kTolerance = 0.01f;
    const auto covers = [&](const Rect& area) {
        return glm::all(glm::lessThanEqual(area.min, screen.min + kTolerance)) &&
               glm::all(glm::greaterThanEqual(area.max, screen.max - kTolerance));
    };
    return std::ranges::any_of(_elements, [&](const Element& element) {
        // A parent's clip can cut an element short, and the bounds of a tilted one reach beyond
        // what it covers, so both are checked.
        return element.alpha >= 1.0f && element.rect->HidesWhatIsBehind() && covers(element.clip) &&
               IsUpright(element.rect->GetTransform().LocalToWorld()) && covers(element.rect->ScreenBounds());
    });
}

void Interface::LayOut(const SceneObject& object, float alpha, Rect clip) {
    if (auto* rect = object.Get<RectTransform>()) {
        rect->Place();
        alpha *= rect->GroupAlpha();
        if (rect->IsEnabled()) {
            _elements.push_back({rect, alpha, clip});
        }
        // This follows the listing of the element, so it narrows the clip for the children alone.
        // A disabled element is not listed but still passes on its opacity and clip.
        if (rect->Clips()) {
            clip = clip.Intersection(rect->ScreenBounds());
        }
    }
    for (const auto& child : object.Children()) {
        // The child's own flag is enough, as the walk does not go below an inactive one.
        if (child->IsActiveSelf()) {
            LayOut(*child, alpha, clip);
        }
    }
}

}  // namespace engine
