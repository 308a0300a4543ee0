// Cloth in the material's colour, with a print laid over it. Texture coordinates are in metres.

#include "include/surface.glsl"

uniform sampler2D _Print;
uniform float _PrintSize;
uniform float _Sheen;  // 0 for cotton, 1 for satin.
uniform vec4 _EmissionColor;

const vec3 kFabricShadow = vec3(0.36, 0.26, 0.38);

void main() {
    vec3 dye = _Color.rgb;
#ifdef HAS_Print
    dye = over(dye, texture(_Print, vUv / _PrintSize));
#endif
    vec3 albedo = vColor.rgb * toLinear(dye);
    vec3 normal = surfaceNormal();

    // Cooler than the light on skin, which would turn blues and greens muddy, and with more contrast to show folds.
    vec3 light = vec3(0.38, 0.35, 0.43) + vec3(0.68, 0.70, 0.63) * keyLight(normal);
    vec3 color = albedo * light * mix(kFabricShadow, vec3(1.0), vColor.a);
    float gloss = 0.6 * _Sheen * highlight(normal, 24.0) + 0.3 * rimLight(normal);
    color += (0.6 * albedo + 0.3) * gloss * vColor.a * vColor.a;

#ifdef _EMISSION
    color += toLinear(_EmissionColor.rgb);
#endif
    finish(toScreen(color), 1.0);
}
