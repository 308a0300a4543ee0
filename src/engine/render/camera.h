#pragma once

#include <memory>
#include <optional>

#include "engine/core/screen.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class RenderTexture;

/// Looks along its object's +Z. While active it draws every frame, to the screen or into its target texture.
/// Screen points are pixels of that target from the bottom left, with the distance in front of the camera as z.
class Camera final : public Component {
public:
    enum class ClearMode { Color, DepthOnly };

    static void Describe(TypeBuilder<Camera>& type);
    friend void DescribeEnum(TypeBuilder<ClearMode>& type);

    /// The camera on the active object tagged "MainCamera"; null when there is none.
    static Camera* Main();

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// From a space in which the camera looks along -Z, as OpenGL has it.
    Matrix4 ProjectionMatrix() const;
    /// Holds, whatever the settings above, until it is reset.
    void SetProjectionMatrix(const Matrix4& projection) { _customProjection = projection; }
    void ResetProjectionMatrix() { _customProjection.reset(); }
    Matrix4 WorldToView() const;

    LayerMask CullingMask() const { return _cullingMask; }
    /// Cameras draw in rising order of this.
    int Depth() const { return _depth; }
    ClearMode GetClearMode() const { return _clearMode; }
    Color BackgroundColor() const { return _backgroundColor; }
    bool SeesFog() const { return _seesFog; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    /// Draws into the target texture now, with smooth edges, even while the camera is inactive.
    void Render() const;

    PixelSize TargetSize() const;
    /// Width over height.
    float Aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    bool _isOrthographic = false;
    float _orthographicSize = 1.0f;
    float _fieldOfView = 60.0f;
    float _nearClip = 0.1f;
    float _farClip = 30.0f;
    LayerMask _cullingMask;
    int _depth = 0;
    ClearMode _clearMode = ClearMode::Color;
    Color _backgroundColor = kBlack;
    bool _seesFog = true;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::optional<Matrix4> _customProjection;
};

}  // namespace engine
