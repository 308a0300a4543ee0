// The general shader: vertex colour times material colour times texture, in the studio light.

#include "include/lit.glsl"
#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform float _Specular;
uniform float _Shininess;
uniform float _Rim;

void main() {
#ifdef HAS_MainTex
    vec4 texel = straight(texture(_MainTex, vUv));
#else
    vec4 texel = vec4(1.0);
#endif

#ifdef LIT_PER_PIXEL
    vec3 normal = surfaceNormal();
    vec3 color = litColor(vColor.rgb * toLinear(texel.rgb), normal, vColor.a);
    float shininess = _Shininess > 0.0 ? _Shininess : 24.0;
    vec3 gloss = kHighlightColor * _Specular * highlight(normal, shininess) + kRimColor * _Rim * rimLight(normal);
    finish(toScreen(color + gloss * vColor.a * vColor.a), texel.a);
#else
    finish(vColor.rgb * texel.rgb, texel.a);
#endif
}
