#include "scene/common.glsl"

uniform vec4 tint;
uniform vec4 emission;
uniform sampler2D mainMap;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() {
    vec4 color = tint * vColor;
#ifdef TEXTURED
    vec4 texel = texture(mainMap, vUv);
    color *= vec4(ToLinear(texel.rgb), texel.a);
#else
    vec2 fromCentre = vUv * 2.0 - 1.0;
    color.a *= smoothstep(1.0, 0.0, dot(fromCentre, fromCentre));
#endif
#ifndef UNLIT
    color.rgb *= min(ambientAbove.rgb + 0.5 * (sunColor.rgb + fillColor.rgb), 1.0);
#endif
    fragment = vec4(ToDisplay(color.rgb + emission.rgb), clamp(color.a, 0.0, 1.0));
}
