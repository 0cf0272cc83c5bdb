#include "scene/common.glsl"

uniform mat3 screenToRay;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 ground;
uniform vec3 cloudLit;
uniform vec3 cloudShade;
uniform vec4 clouds;  // x: cover, y and z: cosine and sine of their turn
uniform vec3 sunDirection;
uniform vec3 sunGlow;
uniform vec4 moon;    // xyz: direction, w: visibility
uniform vec2 stars;   // x: visibility, y: 1 when they fade towards the horizon
uniform sampler2D mainMap;  // r: density of cloud, g: the same a little further from the light

in vec2 vUv;
out vec4 fragment;

#ifdef NIGHT
vec3 Hash(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

vec3 Stars(vec3 ray) {
    vec3 point = ray * 70.0;
    vec3 random = Hash(floor(point));
    vec3 offset = fract(point) - (0.25 + 0.5 * random);
    float magnitude = fract(random.x * 37.0);
    float spot = max(1.0 - dot(offset, offset) * mix(90.0, 30.0, magnitude), 0.0);
    return mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.9, 0.75), random.z) * (spot * spot * (0.12 + magnitude * magnitude));
}

vec3 Moon(vec3 ray) {
    const float RADIUS = 0.028;
    float away = distance(ray, moon.xyz);
    float disc = smoothstep(RADIUS, RADIUS * 0.93, away);
    float bite = smoothstep(RADIUS * 0.92, RADIUS * 1.02, distance(ray, moon.xyz + vec3(0.014, 0.009, 0.0)));
    return vec3(1.0, 0.97, 0.85) * (disc * (0.004 + bite)) + vec3(0.05, 0.065, 0.11) / (1.0 + 220.0 * away * away);
}
#endif

void main() {
    vec3 ray = normalize(screenToRay * vec3(vUv * 2.0 - 1.0, 1.0));
    float low = 1.0 - abs(ray.y);
    low *= low;
    vec3 color = mix(ray.y > 0.0 ? zenith : ground, horizon, low * low);

    float fromSun = 1.0 - dot(ray, sunDirection);
    float aboveHorizon = clamp(ray.y * 30.0, 0.0, 1.0);
    color += sunGlow * (aboveHorizon * (0.3 / (1.0 + 60.0 * fromSun) + 4.0 * smoothstep(0.0006, 0.0003, fromSun)));
#ifdef NIGHT
    color += Stars(ray) * (stars.x * mix(1.0, clamp(ray.y * 4.0, 0.0, 1.0), stars.y));
    color += Moon(ray) * (moon.w * aboveHorizon);
#endif

#ifdef CLOUDS
    vec2 plane = mat2(clouds.y, clouds.z, -clouds.z, clouds.y) * ray.xz / (abs(ray.y) + 0.28);
    vec2 density = textureLod(mainMap, plane * 0.42, 0.0).rg;
    float threshold = mix(0.8, 0.05, clouds.x);
    float body = smoothstep(threshold, threshold + 0.09, density.r);
    vec3 cloud = mix(cloudLit, cloudShade, smoothstep(threshold, threshold + 0.45, density.g));
    color = mix(color, cloud, body * smoothstep(0.01, 0.2, ray.y));
#endif

    fragment = vec4(ToDisplay(color) + Dither(gl_FragCoord.xy), 1.0);
}
