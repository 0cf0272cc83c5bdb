#include "scene/common.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

#ifdef SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

// Bind pose to world, as the three rows of each joint's matrix.
layout(std140) uniform Skeleton {
    mat3x4 palette[256];
};
#else
uniform mat4 model;
uniform mat3 normalMatrix;
#endif

#ifndef DEPTH_ONLY
uniform vec2 tiling;

// Sampled inside the triangle, or thin ones such as lips would get colours from beyond their edges.
centroid out vec4 vColor;
out vec3 vWorld;
#ifndef UNLIT
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif
#endif

void main() {
#ifdef SKINNED
    ivec4 joint = ivec4(joints);
    mat3x4 skin = palette[joint.x] * weights.x + palette[joint.y] * weights.y + palette[joint.z] * weights.z +
                  palette[joint.w] * weights.w;
    vec3 world = vec4(position, 1.0) * skin;
    vec3 worldNormal = normalize(vec4(normal, 0.0) * skin);
#else
    vec3 world = (model * vec4(position, 1.0)).xyz;
    vec3 worldNormal = normalize(normalMatrix * normal);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    vColor = color;
    vWorld = world;
#ifndef UNLIT
    vNormal = worldNormal;
#endif
#ifdef TEXTURED
    vUv = uv * tiling;
#endif
#ifdef SHADOWED
#ifdef SOFT
    // The map is too coarse for a face. Looking it up well towards the sun leaves only the shade of the surroundings.
    vec3 lookup = world + toSun.xyz * 0.6;
#else
    vec3 lookup = world + worldNormal * (shadowTexel.y * 0.9);
#endif
    vShadow = (worldToShadow * vec4(lookup, 1.0)).xyz;
#endif
#endif
}
