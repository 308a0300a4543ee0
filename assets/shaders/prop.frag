// Furniture and tools: cloth, lacquer, metal and lamps in one draw call. The texture coordinates hold the finish
// (art/kit/finish.py): x is the gloss, and y runs from metal (0) over plain (0.5) to glowing (1).

#include "include/surface.glsl"

const vec3 kRoseShadow = vec3(0.44, 0.26, 0.34);
const vec3 kCoolFill = vec3(0.0, 0.02, 0.05);

// Polished metal mirrors the room as bands: bright where it faces the light, dark further round, bright at the edge.
vec3 polished(vec3 albedo, vec3 normal) {
    float band = abs(fract(dot(normal, kLightDirection) + 0.15) * 2.0 - 1.0);
    return albedo * (albedo * 0.4 + 0.18 + 0.64 * smoothstep(0.0, 1.0, band));
}

void main() {
    vec3 normal = surfaceNormal();
    vec3 albedo = vColor.rgb;
    float gloss = vUv.x * vUv.x;
    float metalness = max(1.0 - 2.0 * vUv.y, 0.0);
    float glow = max(2.0 * vUv.y - 1.0, 0.0);

    vec3 color = albedo * (diffuseLight(normal, 1.0, kRoseShadow) + kCoolFill);
    color = mix(color, polished(albedo, normal), metalness);
    color += 0.5 * gloss * highlight(normal, 48.0) + 0.12 * rimLight(normal) * kRimColor;
    color *= mix(kRoseShadow, vec3(1.0), vColor.a);
    finish(toScreen(mix(color, albedo, glow)), 1.0);
}
