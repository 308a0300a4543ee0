// A model in its own colours: vertex colour times material colour times texture.

#include "include/surface.glsl"

uniform sampler2D _MainTex;

void main() {
    vec4 color = vec4(toScreen(vColor.rgb) * _Color.rgb, 1.0);
#ifdef HAS_MainTex
    color *= straight(texture(_MainTex, vUv));
#endif
#ifdef VERTEX_ALPHA
    color.a *= vColor.a;
#endif
    finish(color.rgb, color.a);
}
