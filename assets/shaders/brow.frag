// Brow hairs take the hair's colour, so much deeper that even blond brows stand out on dark skin.

#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform vec4 _Deepening;

void main() {
    vec4 hair = straight(texture(_MainTex, vUv, -0.5));
    vec3 color = toLinear(_Color.rgb * hair.rgb);
#ifdef _EMISSION
    color += toLinear(_EmissionColor.rgb);
#endif
    finish(toScreen(color * toLinear(_Deepening.rgb)), hair.a);
}
