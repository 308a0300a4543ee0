// The body's skin is one flat tone, so it is looked up and lit at the vertices.

#include "include/skin.glsl"
#include "include/vertex.glsl"

uniform sampler2D _MainTex;

void main() {
    placeVertex();
    vec3 tone = toLinear(textureLod(_MainTex, vec2(0.5), 0.0).rgb);
    vColor.rgb = toScreen(skinColor(tone * aColor.rgb, vNormal, aColor.a));
}
