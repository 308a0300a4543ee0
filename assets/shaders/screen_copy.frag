// Brings what the cameras drew to the screen. With SMOOTH_EDGES it blurs along steps in colour, which stands in
// for multisampling where that costs too much.

in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec2 _TexelSize;

out vec4 fragment;

vec3 colorAt(vec2 pixels) {
    return texture(_MainTex, vUv + pixels * _TexelSize).rgb;
}

void main() {
    ivec2 pixel = ivec2(vUv / _TexelSize);
#ifdef SMOOTH_EDGES
    ivec2 last = textureSize(_MainTex, 0) - 1;
    vec3 left = texelFetch(_MainTex, max(pixel - ivec2(1, 0), 0), 0).rgb;
    vec3 right = texelFetch(_MainTex, min(pixel + ivec2(1, 0), last), 0).rgb;
    vec3 below = texelFetch(_MainTex, max(pixel - ivec2(0, 1), 0), 0).rgb;
    vec3 above = texelFetch(_MainTex, min(pixel + ivec2(0, 1), last), 0).rgb;

    // Pastels differ more in hue than in brightness, so the gradient is that of whichever colour changes.
    vec3 across = right - left;
    vec3 up = above - below;
    vec2 along = vec2(-length(up) * (dot(across, up) < 0.0 ? -1.0 : 1.0), length(across));
    // Faint gradients give a short step, and so stay sharp.
    along *= 0.7 / max(length(along), 0.1);
    fragment = vec4((colorAt(along) + colorAt(-along)) * 0.5, 1.0);
#else
    fragment = vec4(texelFetch(_MainTex, pixel, 0).rgb, 1.0);
#endif
}
