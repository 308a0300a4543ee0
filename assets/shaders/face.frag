// The face with its make-up. The layers that show whole are laid into _MainTex, whose alpha is 1 less the lipstick's
// cover; the layer being painted is the change _PaintTex makes where _PaintMap has been painted.

#include "include/skin.glsl"
#include "include/surface.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _PaintTex;
uniform sampler2D _PaintMap;
uniform int _ActiveLayer;

// Keeps lash lines and freckles crisp where the face is shown between the sizes of two mip maps.
const float kSharpen = -0.5;

void main() {
    vec4 face = texture(_MainTex, vUv, kSharpen);
    vec3 paint = face.rgb;
    float lipstick = 1.0 - face.a;
    if (_ActiveLayer > 0) {
        // The change is kept as 128 + 127 times itself.
        float painted = texture(_PaintMap, vUv).a;
        vec4 change = texture(_PaintTex, vUv, kSharpen);
        paint += painted * (change.rgb * (255.0 / 127.0) - 128.0 / 127.0);
        lipstick += painted * change.a;
    }

    vec3 normal = surfaceNormal();
    float occlusion = vColor.a;
    vec3 color = skinColor(toLinear(paint) * vColor.rgb, normal, occlusion);
    color += kHighlightColor * 0.36 * lipstick * highlight(normal, 110.0) * occlusion * occlusion;
    finish(toScreen(color), 1.0);
}
