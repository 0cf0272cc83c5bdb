#include "scene/common.glsl"

uniform vec4 tint;
uniform vec4 emission;  // w: 1 when light is added to the picture, so that haze takes it away
uniform vec4 finish;    // x: glossiness, y: how far the texture has faded in, z: alpha cut-off, w: share of haze
uniform vec4 rim;       // w: exponent

centroid in vec4 vColor;
in vec3 vWorld;
#ifndef UNLIT
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D mainMap;
uniform sampler2D detailMap;
uniform sampler2D emissionMap;
#endif

out vec4 fragment;

#ifdef SHADOWED
in vec3 vShadow;
uniform sampler2DShadow shadowMap;

float Sunlight() {
#ifdef FEW_TAPS
    vec3 across = vec3(0.5, 0.5, 0.0) * shadowTexel.x;
    float lit = 0.5 * (texture(shadowMap, vShadow + across) + texture(shadowMap, vShadow - across));
#else
    vec3 across = vec3(0.9, 0.35, 0.0) * shadowTexel.x;
    vec3 along = vec3(-across.y, across.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, vShadow + across) + texture(shadowMap, vShadow - across) +
                        texture(shadowMap, vShadow + along) + texture(shadowMap, vShadow - along));
#endif
    vec3 fromCentre = abs(vShadow - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, max(fromCentre.y, fromCentre.z))) * 16.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * inside * sunColor.w;
}
#else
float Sunlight() {
    return 1.0;
}
#endif

#ifndef UNLIT
vec3 Diffuse(float facing) {
#ifdef SOFT
    // Light wraps round the form, red furthest, as it does under skin.
    const vec3 WRAP = vec3(0.42, 0.3, 0.26);
    return 0.8 * smoothstep(-WRAP, vec3(1.2), vec3(facing));
#else
    return vec3(max(facing, 0.0));
#endif
}

#if defined(TWO_POINT_LIGHTS) && defined(FOUR_POINT_LIGHTS)
const int POINT_LIGHT_SLOTS = 8;
#elif defined(FOUR_POINT_LIGHTS)
const int POINT_LIGHT_SLOTS = 4;
#elif defined(TWO_POINT_LIGHTS)
const int POINT_LIGHT_SLOTS = 2;
#else
const int POINT_LIGHT_SLOTS = 1;
#endif

// A number of lights known when the shader is compiled, so that the loop unrolls. Empty slots have no colour.
vec3 PointLights(vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHT_SLOTS; ++i) {
        vec3 toLight = pointPositions[i].xyz - vWorld;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = min(squared * pointPositions[i].w, 1.0);
        float falloff = (1.0 - reach) * (1.0 - reach) / (1.0 + 4.0 * reach);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += pointColors[i].rgb * (falloff * facing);
    }
#endif
    return sum;
}

vec3 Shade(vec3 albedo, vec3 normal, vec3 toEye) {
    vec3 sun = sunColor.rgb * Sunlight();
    float sunFacing = dot(normal, toSun.xyz);
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5) + sun * Diffuse(sunFacing) +
                 fillColor.rgb * max(dot(normal, toFill.xyz), 0.0) + PointLights(normal);
#ifdef SOFT
    // A warm reflector beside the lens keeps a face readable against the sun and at night; the sky draws its outline.
    float facing = max(dot(normal, toEye), 0.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    float frontLight = 0.5 * (ambientAbove.g + ambientBelow.g) + sun.g * Diffuse(dot(toEye, toSun.xyz)).g;
    float reflector = clamp(1.05 - frontLight, 0.0, 1.0) * max(dot(normal, normalize(toEye + vec3(0.2, 0.4, 0.0))), 0.0);
    light += vec3(1.0, 0.78, 0.54) * reflector + ambientAbove.rgb * (edge * edge * 0.7);
#endif
    vec3 color = albedo * light;
#ifdef GLOSSY
    float gloss = finish.x * finish.x;
    float sharpness = 8.0 + 400.0 * gloss * gloss;
    float aligned = max(dot(normal, normalize(toSun.xyz + toEye)), 0.0);
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    grazing *= grazing;
    color += sun * (highlight * highlight * gloss * clamp(sunFacing * 4.0, 0.0, 1.0));
    color += haze.rgb * (gloss * (0.03 + 0.4 * grazing * grazing));
#endif
    return color;
}
#endif

void main() {
    vec4 base = tint * vColor;
    vec3 glow = emission.rgb * vColor.rgb;
#ifdef TEXTURED
    vec4 texel = mix(vec4(1.0), texture(mainMap, vUv), finish.y);
#ifdef DETAIL_MAP
    texel.rgb = min(texel.rgb * texture(detailMap, vUv).rgb * 2.0, 1.0);
#endif
#ifdef EMISSION_MAP
    glow *= ToLinear(texture(emissionMap, vUv).rgb);
#endif
    base *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef CUTOUT
    if (base.a < finish.z) discard;
#endif

    vec3 toEye = eye.xyz - vWorld;
    float range = length(toEye);
#ifdef UNLIT
    vec3 color = base.rgb + glow;
#else
    toEye /= range;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef HALO
    // A shell of air, seen from inside its far half: densest where it meets the body that it surrounds.
    float depth = abs(dot(normal, toEye));
    float daylight = 0.35 + 0.65 * smoothstep(-0.5, 0.5, -dot(normal - toEye * dot(normal, toEye), toSun.xyz));
    base.a *= min(pow(depth * 2.5, rim.w), 1.0) * daylight;
    vec3 color = base.rgb;
#else
#ifdef NIGHT_GLOW
    glow *= 1.0 - smoothstep(-0.15, 0.15, dot(normal, toSun.xyz));
#endif
    vec3 color = Shade(base.rgb, normal, toEye) + glow;
#ifdef RIM
    color += rim.rgb * pow(1.0 - min(abs(dot(normal, toEye)), 0.999), rim.w);
#endif
    color = ToneMap(color);
#endif
#endif

    float thickness = range * haze.w;
    thickness *= thickness;
    float veil = finish.w * thickness / (1.0 + thickness);
    color = mix(color, haze.rgb * (1.0 - emission.w), veil);
    fragment = vec4(ToDisplay(color) + Dither(gl_FragCoord.xy), clamp(base.a, 0.0, 1.0));
}
