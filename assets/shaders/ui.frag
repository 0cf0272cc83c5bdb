// Colours and textures arrive with premultiplied alpha.

in vec4 vColor;
out vec4 fragColor;

#ifdef TEXTURE
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef SHAPE
in vec2 vLocal;       // From the centre of the box.
flat in vec4 vShape;  // Half width, half height, stroke width (0 when filled), softness.
flat in vec4 vRadii;
#endif

#ifdef WEDGE
in vec3 vWedge;  // Distances inside the two edges, and whether the slice is wider than half a turn.
#endif

#ifdef CLIP
uniform vec4 uClipBounds;  // Lower and upper corner.
uniform vec4 uClipShape;   // Centre and half size.
uniform vec4 uClipRadii;
uniform float uClipSide;  // 1 keeps the inside of the shape, -1 the outside.
uniform vec4 uClipFadeBounds;  // Lower and upper corner.
uniform vec4 uClipFade;        // How far in from the left, bottom, right and top edge the fade reaches; 0 for none.
in vec2 vPosition;
#endif

// Signed distance to a rounded box. The radii run clockwise from the top left.
float BoxDistance(vec2 point, vec2 halfSize, vec4 radii) {
    vec2 side = point.x < 0.0 ? radii.xw : radii.yz;
    float radius = point.y > 0.0 ? side.x : side.y;
    vec2 corner = abs(point) - halfSize + radius;
    return min(max(corner.x, corner.y), 0.0) + length(max(corner, 0.0)) - radius;
}

float PixelSize(vec2 point) {
    return max(length(dFdx(point)), 1e-6);
}

// How far the box's distance moves in one screen pixel at a point near its edge. Under a scale that squeezes one
// side, a pixel spans more of the box across that side than along the other, and the edge fades over one pixel on both.
float EdgePixelSize(vec2 point, vec2 halfSize, vec4 radii) {
    vec2 side = point.x < 0.0 ? radii.xw : radii.yz;
    float radius = point.y > 0.0 ? side.x : side.y;
    vec2 corner = abs(point) - halfSize + radius;
    vec2 normal = corner.x > 0.0 && corner.y > 0.0 ? normalize(corner)
                  : corner.x > corner.y                ? vec2(1.0, 0.0)
                                                       : vec2(0.0, 1.0);
    normal *= vec2(point.x < 0.0 ? -1.0 : 1.0, point.y < 0.0 ? -1.0 : 1.0);
    return max(length(vec2(dot(dFdx(point), normal), dot(dFdy(point), normal))), 1e-6);
}

void main() {
    vec4 color = vColor;

#ifdef TEXTURE
    // The bias keeps shrunken pictures sharp.
    color *= texture(uTexture, vUv, -0.5);
#endif

#ifdef SHAPE
    float pixel = EdgePixelSize(vLocal, vShape.xy, vRadii);
    float outside = BoxDistance(vLocal, vShape.xy, vRadii);
    if (vShape.z > 0.0) outside = max(outside, -outside - vShape.z);
#ifdef WEDGE
    outside = max(outside, -(vWedge.z > 0.5 ? max(vWedge.x, vWedge.y) : min(vWedge.x, vWedge.y)));
#endif
    float cover = clamp(0.5 - outside / max(1.4 * pixel, vShape.w), 0.0, 1.0);
    // A box narrower than a pixel covers no more of it than its width, so that it fades as it collapses.
    vec2 pixels = 2.0 * vShape.xy / max(vec2(length(vec2(dFdx(vLocal).x, dFdy(vLocal).x)),
                                             length(vec2(dFdx(vLocal).y, dFdy(vLocal).y))), 1e-6);
    color *= cover * cover * (3.0 - 2.0 * cover) * clamp(min(pixels.x, pixels.y), 0.0, 1.0);
#endif

#ifdef CLIP
    vec2 margin = min(vPosition - uClipBounds.xy, uClipBounds.zw - vPosition);
    float inside = min(min(margin.x, margin.y),
                       -uClipSide * BoxDistance(vPosition - uClipShape.xy, uClipShape.zw, uClipRadii));
    color *= clamp(0.5 + inside / PixelSize(vPosition), 0.0, 1.0);

    vec4 reach = vec4(vPosition - uClipFadeBounds.xy, uClipFadeBounds.zw - vPosition);
    vec4 fade = mix(vec4(1.0), clamp(reach / max(uClipFade, 1e-6), 0.0, 1.0), step(1e-6, uClipFade));
    fade = fade * fade * (3.0 - 2.0 * fade);
    color *= fade.x * fade.y * fade.z * fade.w;
#endif

    fragColor = color;
}
