/*
 * Reads and writes one texture through whichever of two material properties is present, with the
 * lightmap property taking precedence.
 */
#pragma once

#include "engine/render/material.h"

namespace foundation::MaterialExtension {

inline constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
inline constexpr std::string_view AO_KEY = "_AO";

inline bool IsAOMaterial(const engine::Material& mat) {
    return mat.HasProperty(AO_KEY);
}

// Falls back to AO_KEY without checking that the material has it, so a caller that writes must
// test the slot.
inline std::string_view LightmapSlot(const engine::Material& mat) {
    return mat.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
}

/// Null when the material has neither slot.
inline std::shared_ptr<engine::Texture> GetLightmapTexture(const engine::Material& mat) {
    return mat.GetTexture(LightmapSlot(mat));
}

inline void SetLightmapTexture(engine::Material& mat, std::shared_ptr<engine::Texture> texture) {
    // With neither property present, the material is left as it is.
    if (mat.HasProperty(LightmapSlot(mat))) {
        mat.SetTexture(LightmapSlot(mat), std::move(texture));
    }
}

}  // namespace foundation::MaterialExtension
