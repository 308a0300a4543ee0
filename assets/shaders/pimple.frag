#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform float _Specular;

void main() {
    vec4 texel = straight(texture(_MainTex, vUv));
    // A treated pimple's colour runs to transparent black. It should fade without darkening.
    vec3 tint = straight(_Color).rgb;
    vec3 normal = surfaceNormal();
    vec3 color = toLinear(texel.rgb * tint) * diffuseLight(normal, 1.0, kWarmShadow);
    finish(toScreen(color + _Specular * texel.a * highlight(normal, 40.0)), texel.a);
}
