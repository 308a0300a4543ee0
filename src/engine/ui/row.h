#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Spaces its active children evenly about its centre.
class Row final : public RectTransform {
public:
    static void Describe(TypeBuilder<Row>& type);

    void Place() override;

private:
    /// From the centre of one child to that of the next.
    float _spacing = 0.0f;
};

}  // namespace engine
