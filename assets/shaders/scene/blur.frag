// One direction of a nine-texel Gaussian, in five filtered taps.

uniform sampler2D mainMap;
uniform vec2 spread;

in vec2 vUv;
out vec4 fragment;

vec3 Pair(float offset) {
    return textureLod(mainMap, vUv + spread * offset, 0.0).rgb + textureLod(mainMap, vUv - spread * offset, 0.0).rgb;
}

void main() {
    fragment = vec4(textureLod(mainMap, vUv, 0.0).rgb * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703, 1.0);
}
