#include "include/vertex.glsl"

// Pimples do not follow expressions. They are drawn this many metres nearer than they are, so that a smiling cheek
// does not swallow them.
const float kDepthLead = 0.011;

void main() {
    placeVertex();
    vec4 nearer = gl_Position + uProjection * vec4(0.0, 0.0, kDepthLead, 0.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
}
