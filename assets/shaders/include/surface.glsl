// What a fragment stage is given by the standard vertex stage, and the way to end it. What it does not use costs
// nothing.

#include "include/lighting.glsl"

in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in float vFog;

uniform vec4 _Color;
uniform vec4 uFogColor;
uniform float uTime;

out vec4 fragment;

vec3 surfaceNormal() {
#ifdef TWO_SIDED
    return normalize(gl_FrontFacing ? vNormal : -vNormal);
#else
    return normalize(vNormal);
#endif
}

// A texel with its alpha divided out again.
vec4 straight(vec4 texel) {
    return vec4(texel.rgb / max(texel.a, 0.004), texel.a);
}

// Takes an sRGB colour with straight alpha. Adds the fog, and fades with the material's colour.
void finish(vec3 screenColor, float alpha) {
    fragment = vec4(mix(screenColor, uFogColor.rgb, vFog), 1.0) * (alpha * _Color.a);
}
