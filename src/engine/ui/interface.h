#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/math/rect.h"
#include "engine/ui/gui.h"

namespace engine {

class Canvas;
class Font;
class InterfacePainter;
class PointerListener;
class RectTransform;
class SceneObject;
struct PointerState;

/// A button or toggle that can be pressed, by the name of its object.
struct ReachableControl {
    std::string name;
    /// Where a touch reaches it, in screen pixels.
    Vector2 point{};
};

/// Lays out and draws the active canvases, and hands the primary pointer to their elements.
class Interface final : public Service<Interface> {
public:
    Interface();
    ~Interface();

    /// While off, only modal canvases hear of touches.
    static void SetInputEnabled(bool isEnabled) { Current()._isInputEnabled = isEnabled; }
    static bool HasModalCanvas();

    /// The object that would take a touch at that screen point now; null when there is none.
    static SceneObject* ObjectAt(Vector2 point);
    /// The controls that a touch would reach now, from back to front.
    static std::vector<ReachableControl> ReachableControls();

    // The engine's side.
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    Font& Typeface();
    /// Takes this frame's input from the queue and notifies the listeners.
    void ProcessInput();
    void RunGuiPass();
    /// Places every element for this frame's drawing.
    void LayOut();
    /// Whether, as last laid out, a plain opaque colour covers the whole screen, so that nothing drawn below it shows.
    bool HidesTheWorld() const;
    /// Draws what was last laid out. `drawEffects` draws what lies over the game's canvases and under the modal ones.
    void Draw(const std::function<void()>& drawEffects = [] {});

private:
    /// A visible element, with what it inherits from those above it.
    struct Element {
        RectTransform* rect;
        float alpha;
        Rect clip;
    };

    void LayOut(const SceneObject& object, float alpha, Rect clip);
    SceneObject* HitTest(Vector2 point) const;
    void Hover(SceneObject* object);
    void FollowStroke(const PointerState& pointer, SceneObject* underPointer);
    void DrawLayer(std::span<const Element> elements, bool hasGui);
    void Paint(std::span<const Element> elements, bool hasGui);

    std::vector<Canvas*> _canvases;
    /// In drawing order. Good only until game code runs.
    std::vector<Element> _elements;
    std::size_t _firstTouchable = 0;
    std::optional<std::size_t> _firstModal;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _hovered;
    Vector2 _lastPointerPosition{};
    bool _isPressModal = false;
    bool _isInputEnabled = true;
    Gui _gui;
    std::unique_ptr<Font> _typeface;
    std::unique_ptr<InterfacePainter> _painter;
};

}  // namespace engine
