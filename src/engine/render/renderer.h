#pragma once

#include "engine/render/sorting_key.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is active.
class Renderer : public Component {
public:
    /// Adds what there is to draw, if the list's camera can see it.
    virtual void Collect(DrawList& list) = 0;

    SortingKey Sorting() const { return _sorting; }
    void SetSorting(SortingKey sorting) { _sorting = sorting; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    SortingKey _sorting;
};

}  // namespace engine
