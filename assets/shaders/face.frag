// The face with its make-up. The layers that show whole are laid into _MainTex, whose alpha is 1 less the lipstick's
// cover; the layer being painted is the change that _PaintTex makes where its alpha, the mask, has been painted.

#include "include/skin.glsl"
#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _PaintTex;
uniform int _ActiveLayer;

// Keeps lash lines and freckles crisp where the face is shown between the sizes of two mip maps.
const float kSharpen = -0.5;
const int kLipstick = 3;

void main() {
    vec4 face = texture(_MainTex, vUv, kSharpen);
    vec3 paint = face.rgb;
    float lipstick = 1.0 - face.a;
    if (_ActiveLayer > 0) {
        // The change is kept as 128 + 127 times itself.
        vec4 change = texture(_PaintTex, vUv, kSharpen);
        paint += change.a * (change.rgb * (255.0 / 127.0) - 128.0 / 127.0);
        lipstick *= _ActiveLayer == kLipstick ? change.a : 1.0;
    }

    vec3 normal = surfaceNormal();
    float occlusion = vColor.a;
    vec3 color = skinColor(toLinear(paint) * vColor.rgb, normal, occlusion);
    color += kHighlightColor * 0.36 * lipstick * highlight(normal, 110.0) * occlusion * occlusion;
    finish(toScreen(color), 1.0);
}
