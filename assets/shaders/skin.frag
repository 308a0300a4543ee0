#include "include/surface.glsl"

void main() {
    finish(vColor.rgb, 1.0);
}
