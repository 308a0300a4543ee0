// The face with its three layers of make-up. An enabled layer shows whole, the active one where it has been painted.

#include "include/skin.glsl"
#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _EyeShadeTex;
uniform sampler2D _EyeLinerTex;
uniform sampler2D _LipstickTex;
uniform sampler2D _PaintMap;
uniform int _ActiveLayer;
uniform int _EyeshadeEnabled;
uniform int _EyelinerEnabled;
uniform int _LipstickEnabled;

// Keeps lash lines and freckles crisp where the face is shown between the sizes of two mip maps.
const float kSharpen = -0.5;

void main() {
#ifdef HAS_PaintMap
    float painted = texture(_PaintMap, vUv).a;
#else
    float painted = 0.0;
#endif
    vec3 enabled = vec3(_EyeshadeEnabled, _EyelinerEnabled, _LipstickEnabled);
    vec3 shown = max(enabled, painted * vec3(equal(ivec3(_ActiveLayer), ivec3(1, 2, 3))));

    vec4 lipstick = texture(_LipstickTex, vUv, kSharpen) * shown.z;
    vec3 paint = texture(_MainTex, vUv, kSharpen).rgb;
    paint = over(paint, texture(_EyeShadeTex, vUv, kSharpen) * shown.x);
    paint = over(paint, texture(_EyeLinerTex, vUv, kSharpen) * shown.y);
    paint = over(paint, lipstick);

    vec3 normal = surfaceNormal();
    float occlusion = vColor.a;
    vec3 color = skinColor(toLinear(paint) * vColor.rgb, normal, occlusion);
    color += kHighlightColor * 0.36 * lipstick.a * highlight(normal, 110.0) * occlusion * occlusion;
    finish(toScreen(color), 1.0);
}
