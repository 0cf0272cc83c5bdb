// What the shaders of a camera share.

precision highp sampler2DShadow;

const int MAX_POINT_LIGHTS = 8;

// Mirrors ViewUniforms. All colours are linear.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec4 eye;
    vec4 toSun;
    vec4 sunColor;    // w: how dark its shadow is
    vec4 toFill;
    vec4 fillColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 haze;        // w: density per metre
    vec4 shadowTexel; // x: in the map, y: in metres
    vec4 pointPositions[MAX_POINT_LIGHTS];  // w: 1 / range squared
    vec4 pointColors[MAX_POINT_LIGHTS];
};

// Leaves the mid-tones as they were authored and rolls the highlights off. They keep most of their hue, so that a warm
// lamp does not turn lemon, and pale only when they are far too bright.
vec3 ToneMap(vec3 color) {
    const float KNEE = 0.7;
    float peak = max(max(color.r, color.g), max(color.b, KNEE));
    float over = peak - KNEE;
    float mapped = KNEE + over * (1.0 - KNEE) / (over + (1.0 - KNEE));
    return mix(color * (mapped / peak), vec3(mapped), over * over / (over * over + 5.0));
}

// A little noise, which hides the steps of an 8-bit gradient.
float Dither(vec2 pixel) {
    return (fract(dot(pixel, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}

// Close fits of the sRGB curve that cost a software rasteriser far less than pow().
vec3 ToDisplay(vec3 color) {
    color = clamp(color, 0.0, 1.0);
    vec3 root2 = sqrt(color);
    vec3 root4 = sqrt(root2);
    return max(0.662 * root2 + 0.6841 * root4 - 0.3236 * sqrt(root4) - 0.0225 * color, 0.0);
}

vec3 ToLinear(vec3 color) {
    return color * (color * (color * 0.3053 + 0.6822) + 0.0125);
}
