// Glossy locks. u runs across the strands, and 1 - v is how far they lean along the half vector: the sheen lies
// where that is zero.

#include "include/surface.glsl"

uniform sampler2D _Strands;  // Red: their tone. Green: how far each bundle shifts the sheen.
uniform vec4 _EmissionColor;

const vec3 kHairShadow = vec3(0.26, 0.16, 0.20);

void main() {
    vec3 normal = surfaceNormal();
    vec2 strands = texture(_Strands, vec2(vUv.x, 0.5)).rg;
    vec3 albedo = vColor.rgb * toLinear(_Color.rgb) * (0.82 + 0.36 * strands.r);
    vec3 color = albedo * diffuseLight(normal, vColor.a, kHairShadow) * (0.82 + 0.26 * keyLight(normal));

    float lean = 1.0 - vUv.y + 0.22 * (strands.g - 0.5);
    float glint = smoothstep(0.22, 0.0, abs(lean));
    float glow = smoothstep(0.55, 0.0, abs(lean - 0.1));
    float facing = max(dot(normal, kHalfway), 0.0);
    vec3 sheen = (0.36 * sqrt(albedo) + 0.05) * glint * (0.45 + 0.75 * strands.r) + (0.42 * albedo + 0.012) * glow;
    color += (sheen * facing * facing + (0.7 * albedo + 0.04) * rimLight(normal)) * vColor.a * vColor.a;

#ifdef _EMISSION
    color += toLinear(_EmissionColor.rgb);
#endif
    finish(toScreen(color), 1.0);
}
