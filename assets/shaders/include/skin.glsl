// The light on skin, shared by the face and the body so that they match at the jaw.

#include "include/lighting.glsl"

vec3 skinColor(vec3 albedo, vec3 normal, float occlusion) {
    vec3 color = albedo * diffuseLight(normal, occlusion, kWarmShadow);
    // The rim takes on the skin's own colour, or dark skin would look dusty.
    vec3 rim = (0.20 * albedo + 0.05) * kRimColor * rimLight(normal);
    return color + (rim + 0.045 * kHighlightColor * highlight(normal, 26.0)) * occlusion * occlusion;
}
