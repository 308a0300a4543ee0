// Soft studio light that moves with the camera. Normals are in view space: x right, y up, z towards the viewer.
// All colours here are linear.

#include "include/color.glsl"

const vec3 kLightDirection = vec3(-0.36, 0.48, 0.80);
const vec3 kHalfway = vec3(-0.1897, 0.2530, 0.9487);
const vec3 kWarmShadow = vec3(0.50, 0.22, 0.19);
const vec3 kHighlightColor = vec3(1.0, 0.95, 0.9);
const vec3 kRimColor = vec3(1.0, 0.78, 0.72);

// From 0 to 1. The light wraps a little way round the form.
float keyLight(vec3 normal) {
    return clamp((dot(normal, kLightDirection) + 0.35) / 1.35, 0.0, 1.0);
}

// What the albedo is multiplied by. Baked occlusion darkens towards `shadowColor`, not towards black.
vec3 diffuseLight(vec3 normal, float occlusion, vec3 shadowColor) {
    vec3 ambient = mix(vec3(0.62, 0.40, 0.38), vec3(0.54, 0.50, 0.54), normal.y * 0.5 + 0.5);
    return (ambient + vec3(0.50, 0.55, 0.53) * keyLight(normal)) * mix(shadowColor, vec3(1.0), occlusion);
}

// Close to pow(facing, shininess).
float highlight(vec3 normal, float shininess) {
    float falloff = max(1.0 - (1.0 - dot(normal, kHalfway)) * shininess * 0.125, 0.0);
    falloff *= falloff;
    falloff *= falloff;
    return falloff * falloff;
}

float rimLight(vec3 normal) {
    float edge = 1.0 - max(normal.z, 0.0);
    return edge * edge * edge;
}
