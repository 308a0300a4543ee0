// Flat pictures: sprites, particles and the interface. No light and no fog.

in vec4 vColor;
in vec2 vUv;

uniform sampler2D _MainTex;

out vec4 fragment;

void main() {
    // The bias keeps a picture sharp when it is shown between the sizes of two mip maps.
    fragment = texture(_MainTex, vUv, -0.4) * vColor;
}
