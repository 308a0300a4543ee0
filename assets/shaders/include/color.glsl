// Gamma 2.2 both ways, within a few hundredths. pow() is what a software renderer is slowest at.

vec3 toLinear(vec3 screen) {
    return screen * screen * (0.75 + 0.25 * screen);
}

vec3 toScreen(vec3 linear) {
    vec3 root = sqrt(clamp(linear, 0.0, 1.0));
    return root * (1.138 - 0.138 * root);
}

// Lays a texel over a colour. Textures hold premultiplied alpha.
vec3 over(vec3 below, vec4 above) {
    return below * (1.0 - above.a) + above.rgb;
}
