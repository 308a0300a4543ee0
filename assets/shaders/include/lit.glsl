// Shared by the two stages of the lit shader.

#include "include/lighting.glsl"

// Only highlights and rims need light at every pixel. A matte surface is lit at its vertices, at a third of the cost.
#if defined(HAS_Specular) || defined(HAS_Rim) || defined(TWO_SIDED)
#define LIT_PER_PIXEL
#endif

uniform vec4 _ShadowColor;
uniform vec4 _EmissionColor;

vec3 litColor(vec3 albedo, vec3 normal, float occlusion) {
#ifdef HAS_ShadowColor
    vec3 color = albedo * diffuseLight(normal, occlusion, toLinear(_ShadowColor.rgb));
#else
    vec3 color = albedo * diffuseLight(normal, occlusion, kWarmShadow);
#endif
#ifdef _EMISSION
    color += toLinear(_EmissionColor.rgb);
#endif
    return color;
}
