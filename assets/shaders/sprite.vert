#include "include/vertex.glsl"

uniform vec4 _Color;

void main() {
    placeVertex();
    vColor *= _Color;
    vColor.rgb *= vColor.a;
}
