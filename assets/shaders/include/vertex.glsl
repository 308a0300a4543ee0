// What a vertex stage is given, and the standard way to pass it on.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uObjectToWorld;
uniform mat4 uWorldToView;
uniform mat4 uProjection;
uniform mat3 uNormalToView;
uniform float uFogDensity;

out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out float vFog;

void placeVertex() {
    vec4 world = uObjectToWorld * vec4(aPosition, 1.0);
    vec4 view = uWorldToView * world;
    gl_Position = uProjection * view;
    vNormal = normalize(uNormalToView * aNormal);
    vColor = aColor;
    vUv = aUv;
    vWorld = world.xyz;
    vFog = 1.0 - exp(uFogDensity * min(view.z, 0.0));
}
