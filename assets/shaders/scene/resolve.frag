// Averages the samples of a multisampled picture; with a scale above 1, also the pixels of each square of that side,
// which makes a smaller picture.

uniform highp sampler2DMS mainMap;
uniform int samples;
uniform int scale;

out vec4 fragment;

void main() {
    ivec2 corner = ivec2(gl_FragCoord.xy) * scale;
    vec4 sum = vec4(0.0);
    for (int y = 0; y < scale; ++y) {
        for (int x = 0; x < scale; ++x) {
            for (int index = 0; index < samples; ++index) sum += texelFetch(mainMap, corner + ivec2(x, y), index);
        }
    }
    fragment = sum / float(samples * scale * scale);
}
