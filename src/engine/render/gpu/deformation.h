#pragma once

#include <cstdint>
#include <span>

#include "engine/math/vector.h"

namespace engine {

class DataTexture;

/// How a mesh drawn from its own buffer is moved on the device: by its joints, its morph targets, or both.
struct Deformation {
    /// Joints beyond these do not fit in the uniforms that every device has; such a skin moves on the processor.
    static constexpr std::size_t kMostJoints = 32;
    /// Morph targets of one mesh, which all may carry a weight at once.
    static constexpr std::size_t kMostMorphs = 16;
    /// Of the texture of morph deltas. Its rows stay within the height that every device allows.
    static constexpr int kMorphTextureWidth = 1024;
    static constexpr int kMostMorphTextureRows = 2048;

    /// The keywords of the shader's variant: 0 none, 1 skinned, 2 morphed, 3 both.
    int Kind() const { return (joints.empty() ? 0 : 1) | (morphDeltas != nullptr ? 2 : 0); }

    /// From the mesh at rest to the world, by joint; empty if not skinned.
    std::span<const Matrix4> joints;
    /// Two texels a vertex and target, position then normal; null if not morphed.
    const DataTexture* morphDeltas = nullptr;
    /// Texels from one target to the next.
    int morphStride = 0;
    /// Those with a weight, in rising order.
    std::span<const std::int32_t> morphTargets;
    std::span<const float> morphWeights;
};

}  // namespace engine
