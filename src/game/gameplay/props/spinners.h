#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace game {

/// Spins its object about its own axes in degrees a second or, in local mode, adds degrees a frame to its angles.
class RotateObject final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RotateObject>& type);

    void ResetRotation();
    void SetRotation(engine::Vector3 rotation) { _rotation = rotation; }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vector3 _rotation{};
    bool _local = false;

    engine::Vector3 _defRotation{};
};

/// Spins its object from no rotation on, by `speed` degrees a frame.
class TRAutoRotation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TRAutoRotation>& type);

private:
    void OnFrame() override;

    engine::Vector3 speed{};

    engine::Vector3 newRot{};
};

}  // namespace game
