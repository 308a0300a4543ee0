#include "include/vertex.glsl"

void main() {
    placeVertex();
}
