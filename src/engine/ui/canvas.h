#pragma once

#include "engine/render/sorting_key.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The top of a tree of interface elements. It covers the screen, scaled so that 1080 by 1920 units just fit.
class Canvas final : public RectTransform {
public:
    static constexpr Vector2 kReferenceSize{1080.0f, 1920.0f};

    static void Describe(TypeBuilder<Canvas>& type);
    static float PixelsPerUnit();

    Vector2 Size() const override;
    void Place() override;

    /// Higher orders are drawn later and touched first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    /// The layer counts before the order.
    void SetSortLayer(int layer) { _sortLayer = layer; }
    SortingKey Sorting() const { return {_sortLayer, _sortOrder}; }

    /// While a modal canvas is active, no touch reaches a canvas below it and the game's `Input` sees none. It works
    /// even while the game has switched interface input off.
    bool IsModal() const { return _isModal; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    int _sortLayer = 0;
    int _sortOrder = 0;
    bool _isModal = false;
};

}  // namespace engine
