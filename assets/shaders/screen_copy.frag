// Brings what the cameras drew to the screen. With SMOOTH_EDGES it blurs along steps in colour, which stands in
// for multisampling where that costs too much. With KEEPS_DEPTH it copies a picture's depth, from _DepthTex, as well.

in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
#ifdef KEEPS_DEPTH
uniform highp sampler2D _DepthTex;
#endif

out vec4 fragment;

vec3 colorAt(ivec2 pixel) {
    return texelFetch(_MainTex, pixel, 0).rgb;
}

void main() {
    ivec2 pixel = ivec2(vUv / _TexelSize);
#ifdef SMOOTH_EDGES
    ivec2 lower = max(pixel - 1, 0);
    ivec2 upper = min(pixel + 1, textureSize(_MainTex, 0) - 1);
    vec3 left = colorAt(ivec2(lower.x, pixel.y));
    vec3 right = colorAt(ivec2(upper.x, pixel.y));
    vec3 below = colorAt(ivec2(pixel.x, lower.y));
    vec3 above = colorAt(ivec2(pixel.x, upper.y));

    // Pastels differ more in hue than in brightness, so the gradient is that of whichever colour changes.
    vec3 across = right - left;
    vec3 up = above - below;
    vec2 along = vec2(-length(up) * (dot(across, up) < 0.0 ? -1.0 : 1.0), length(across));
    // Faint gradients give a short step, and so stay sharp.
    along *= 0.7 / max(length(along), 0.1);

    // The mean of the picture a step either way along the edge, each blended from its four nearest pixels: the centre,
    // a neighbour across, one up or down, and a corner. Fetched, that is six pixels where filtering would read eight.
    vec2 share = abs(along);
    bool rises = along.x * along.y >= 0.0;
    vec3 corners = colorAt(rises ? upper : ivec2(upper.x, lower.y)) + colorAt(rises ? lower : ivec2(lower.x, upper.y));
    vec3 color = (1.0 - share.x) * (1.0 - share.y) * colorAt(pixel) +
                 0.5 * (share.x * (1.0 - share.y) * (left + right) + (1.0 - share.x) * share.y * (above + below) +
                        share.x * share.y * corners);
    fragment = vec4(color, 1.0);
#elif defined(KEEPS_DEPTH)
    fragment = texelFetch(_MainTex, pixel, 0);
    gl_FragDepth = texelFetch(_DepthTex, pixel, 0).r;
#else
    fragment = vec4(colorAt(pixel), 1.0);
#endif
}
