// Eyes are not lit, so they stay bright in any pose. The vertices bring the lid's shadow and a ball's normals.

#include "include/surface.glsl"

uniform sampler2D _MainTex;

const float kIrisRadiiAcross = 2.56;
const vec3 kUnderLid = vec3(0.62, 0.54, 0.62);

float catchlight(vec2 onIris, vec2 center, float radius, float pixel) {
    return clamp((radius - distance(onIris, center)) / pixel + 0.5, 0.0, 1.0);
}

void main() {
    vec3 color = texture(_MainTex, vUv, -0.5).rgb * mix(kUnderLid, vec3(1.0), vColor.a);

    // In iris radii from its centre. The lights wander as the head turns, but never off the iris.
    vec2 onIris = (vUv - 0.5) * kIrisRadiiAcross;
    onIris += clamp(2.0 * vNormal.xy / max(vNormal.z, 0.05) - onIris, -0.18, 0.18);
    float pixel = max(fwidth(onIris.x), 0.02);
    float light = catchlight(onIris, vec2(-0.38, 0.32), 0.215, pixel) +
                  0.75 * catchlight(onIris, vec2(0.44, -0.34), 0.09, pixel);
    finish(mix(color, vec3(1.0), light), 1.0);
}
