// The interface. Variants: TEXTURE, SHAPE (a rounded box), WEDGE (a slice of it) and CLIP.

uniform mat4 uCanvasToClip;
uniform vec2 uTexelSize;

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexel;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aRadii;
layout(location = 6) in vec3 aWedge;

out vec4 vColor;
out vec2 vUv;
out vec2 vLocal;
out vec2 vPosition;
out vec3 vWedge;
flat out vec4 vShape;
flat out vec4 vRadii;

void main() {
    vColor = aColor;
    vUv = aTexel * uTexelSize;
    vLocal = aLocal;
    vPosition = aPosition;
    vWedge = aWedge;
    vShape = aShape;
    vRadii = aRadii;
    gl_Position = uCanvasToClip * vec4(aPosition, 0.0, 1.0);
}
