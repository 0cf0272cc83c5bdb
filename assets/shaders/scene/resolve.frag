// Averages the samples of a multisampled picture; with a scale above 1, also the pixels of each square of that side,
// which makes a smaller picture.

uniform highp sampler2DMS mainMap;

// The common numbers are known when the shader is compiled, so that its loops unroll.
#ifdef FOUR_SAMPLES
const int SAMPLES = 4;
#else
uniform int samples;
#define SAMPLES samples
#endif
#if defined(ANY_SIZE)
uniform int scale;
#define SCALE scale
#elif defined(HALF_SIZE)
const int SCALE = 2;
#else
const int SCALE = 1;
#endif

out vec4 fragment;

void main() {
    ivec2 corner = ivec2(gl_FragCoord.xy) * SCALE;
    vec4 sum = vec4(0.0);
    for (int y = 0; y < SCALE; ++y) {
        for (int x = 0; x < SCALE; ++x) {
            for (int index = 0; index < SAMPLES; ++index) sum += texelFetch(mainMap, corner + ivec2(x, y), index);
        }
    }
    fragment = sum / float(SAMPLES * SCALE * SCALE);
}
