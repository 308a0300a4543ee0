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

// A mesh that moves with joints or morph targets is moved here, from buffers that stay on the device: first the morphs
// in the mesh's own space, then the joints, which take it to the world.
#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
// Three rows for each joint, as the last row of a placement is always 0, 0, 0, 1.
uniform vec4 uJoints[MOST_JOINTS * 3];
#endif
#ifdef MORPHED
// For each target, a position and a normal delta for each vertex, in rows of MORPH_TEXTURE_WIDTH texels.
uniform highp sampler2D uMorphDeltas;
uniform int uMorphStride;
uniform int uMorphCount;
uniform int uMorphTargets[MOST_MORPHS];
uniform float uMorphWeights[MOST_MORPHS];

vec3 morphDelta(int texel) {
    return texelFetch(uMorphDeltas, ivec2(texel % MORPH_TEXTURE_WIDTH, texel / MORPH_TEXTURE_WIDTH), 0).xyz;
}
#endif

out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out float vFog;

void placeVertex() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef MORPHED
    for (int i = 0; i < uMorphCount; ++i) {
        int texel = uMorphTargets[i] * uMorphStride + 2 * gl_VertexID;
        position += morphDelta(texel) * uMorphWeights[i];
        normal += morphDelta(texel + 1) * uMorphWeights[i];
    }
#endif
#ifdef SKINNED
    ivec4 rows = ivec4(aJoints) * 3;
    vec4 x = uJoints[rows.x] * aWeights.x + uJoints[rows.y] * aWeights.y + uJoints[rows.z] * aWeights.z +
             uJoints[rows.w] * aWeights.w;
    vec4 y = uJoints[rows.x + 1] * aWeights.x + uJoints[rows.y + 1] * aWeights.y +
             uJoints[rows.z + 1] * aWeights.z + uJoints[rows.w + 1] * aWeights.w;
    vec4 z = uJoints[rows.x + 2] * aWeights.x + uJoints[rows.y + 2] * aWeights.y +
             uJoints[rows.z + 2] * aWeights.z + uJoints[rows.w + 2] * aWeights.w;
    vec4 world = vec4(dot(x, vec4(position, 1.0)), dot(y, vec4(position, 1.0)), dot(z, vec4(position, 1.0)), 1.0);
    normal = vec3(dot(x.xyz, normal), dot(y.xyz, normal), dot(z.xyz, normal));
#else
    vec4 world = uObjectToWorld * vec4(position, 1.0);
#endif
    vec4 view = uWorldToView * world;
    gl_Position = uProjection * view;
    vNormal = normalize(uNormalToView * normal);
    vColor = aColor;
    vUv = aUv;
    vWorld = world.xyz;
    vFog = 1.0 - exp(uFogDensity * min(view.z, 0.0));
}
