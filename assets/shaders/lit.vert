#include "include/lit.glsl"
#include "include/vertex.glsl"

uniform vec4 _Color;

void main() {
    placeVertex();
    vColor.rgb *= toLinear(_Color.rgb);
#ifndef LIT_PER_PIXEL
    vColor.rgb = toScreen(litColor(vColor.rgb, vNormal, vColor.a));
#endif
}
