// Scales a picture down; with BRIGHT, keeps only what blooms.

uniform sampler2D mainMap;
uniform vec2 spread;
uniform float threshold;

in vec2 vUv;
out vec4 fragment;

vec3 Tap(vec2 corner) {
    vec3 color = textureLod(mainMap, vUv + corner * spread, 0.0).rgb;
#ifdef BRIGHT
    // What outshines the daylight blooms: a lit window at night does, a pale wall at noon does not.
    color *= smoothstep(threshold, threshold + 0.2, max(color.r, max(color.g, color.b)));
#endif
    return color;
}

void main() {
    fragment = vec4(0.25 * (Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1))), 1.0);
}
