#pragma once

#include "engine/math/rotation.h"

/// The one place that knows how glTF's conventions differ from the engine's: its space is right-handed, with Z towards
/// the viewer, its textures start at the top, and its triangles run anticlockwise.
namespace engine::gltf {

inline Vector3 ToEngineVector(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

inline Quaternion ToEngineRotation(Vector4 xyzw) {
    return {xyzw.w, -xyzw.x, -xyzw.y, xyzw.z};
}

inline Matrix4 ToEngineMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1.0f);
    mirror[2][2] = -1.0f;
    return mirror * matrix * mirror;
}

inline Vector2 ToEngineUv(Vector2 uv) {
    return {uv.x, 1.0f - uv.y};
}

inline glm::uvec3 ToEngineTriangle(glm::uvec3 corners) {
    return {corners[0], corners[2], corners[1]};
}

}  // namespace engine::gltf
