// Copies a camera's picture on, with its effects.

uniform sampler2D mainMap;
uniform sampler2D blurred;
uniform sampler2D bloom;
uniform vec4 amounts;  // x: share of the blurred picture, y: bloom, z: saturation, w: lens distortion

in vec2 vUv;
out vec4 fragment;

void main() {
    vec2 uv = vUv;
#ifdef GRADE
    vec2 fromCentre = uv - 0.5;
    uv = 0.5 + fromCentre * (1.0 - amounts.w * (0.45 - 0.9 * dot(fromCentre, fromCentre)));
#endif
    vec4 color = textureLod(mainMap, uv, 0.0);
#ifdef BLUR
    color.rgb = mix(color.rgb, textureLod(blurred, uv, 0.0).rgb, amounts.x);
#endif
#ifdef BLOOM
    color.rgb += (1.0 - color.rgb) * textureLod(bloom, uv, 0.0).rgb * amounts.y;
#endif
#ifdef GRADE
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, 1.0 + amounts.z);
#endif
    fragment = vec4(color.rgb, 1.0);
}
