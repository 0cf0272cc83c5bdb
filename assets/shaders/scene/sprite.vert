// Particles and lines: quads that the CPU has already turned to the camera.

#include "scene/common.glsl"

layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
