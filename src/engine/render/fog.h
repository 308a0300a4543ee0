#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The scene's haze, on any one of its objects. Of a surface at distance d, `exp(-density * d)` is left.
class Fog final : public Component {
public:
    static void Describe(TypeBuilder<Fog>& type);

    /// Null in a scene without fog. Finds it even before its hooks have run.
    static Fog* OfScene();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Density() const { return _density; }
    void SetDensity(float density) { _density = density; }

private:
    void OnActivated() override;

    Color _color = kWhite;
    float _density = 0.0f;
};

}  // namespace engine
