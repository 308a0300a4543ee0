#pragma once

#include "engine/math/vector.h"

namespace engine {

inline bool IsMirroring(const Matrix4& placement) {
    return glm::determinant(glm::mat3(placement)) < 0.0f;
}

/// Keeps normals upright on a surface that `placement` stretches or mirrors, though not their length. Unlike the
/// inverse transpose, it exists for an object that is scaled flat.
inline glm::mat3 NormalMatrix(const Matrix4& placement) {
    const glm::mat3 axes(placement);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirroring(placement) ? -cofactors : cofactors;
}

}  // namespace engine
