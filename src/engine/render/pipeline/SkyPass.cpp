/*
 * Chooses the sky shader's variant from the look and fills in its uniforms. Clouds come from a
 * tiling noise texture that is computed on the CPU the first time a look has cloud cover, then
 * kept for later calls. `Use` builds that map before it binds it for the draw.
 */
#include "engine/render/pipeline/SkyPass.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/Bitmap.h"

namespace Velquor {
namespace {

constexpr int CLOUD_MAP_SIDE = 256;
constexpr int CLOUD_OCTAVES = 4;
constexpr float CLOUDS_ACROSS = 6;
/// A cloud is shaded by its density this many texels to the side, which gives it a lit edge.
constexpr int SHADE_OFFSET = 4;

/// Repeats at the map's edges.
uint8_t CloudDensity(Vec2 position) {
    float density = 0.5f;
    float period = CLOUDS_ACROSS;
    float weight = 0.55f;
    for (int octave = 0; octave < CLOUD_OCTAVES; ++octave) {
        // The noise tiles because positions run from 0 to 1 and the periods are whole numbers: 6,
        // 12, 24 and 48. The weights add up to about 0.92 around a base of 0.5, so the sum can
        // leave 0..1 and is clamped below.
        density += weight * glm::perlin(position * period, Vec2(period));
        period *= 2;
        weight *= 0.42f;
    }
    return static_cast<uint8_t>(std::clamp(density, 0.0f, 1.0f) * 255);
}

Bitmap CloudMap() {
    Bitmap map(CLOUD_MAP_SIDE, CLOUD_MAP_SIDE);
    for (int y = 0; y < CLOUD_MAP_SIDE; ++y) {
        for (int x = 0; x < CLOUD_MAP_SIDE; ++x) {
            const uint8_t density = CloudDensity(Vec2(x, y) / float{CLOUD_MAP_SIDE});
            map.At(x, y).r = density;
            // Green holds the density from 4 texels up and to the left in map coordinates. The
            // remainder keeps the tiling intact: the density at x = 254 lands at x = 2.
            map.At((x + SHADE_OFFSET) % CLOUD_MAP_SIDE, (y + SHADE_OFFSET) % CLOUD_MAP_SIDE).g = density;
        }
    }
    return map;
}

}  // namespace

void SkyPass::MakeCloudMap() const {
    BindTexture(TextureUnit::MAIN, _cloudMap.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, CLOUD_MAP_SIDE, CLOUD_MAP_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 CloudMap().Pixels().data());
    // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _hasCloudMap = true;
}

void SkyPass::Use(ShaderLibrary& shaders, const SkyLook& look, const glm::mat3& screenToRay) const {
    uint32_t features = 0;
    if (look.stars > 0 || look.moon > 0) features |= Feature::NIGHT;
    if (look.cloudCover > 0) features |= Feature::CLOUDS;
    // `&` binds more tightly than `&&`, so this tests the cloud bit first and then the flag.
    if (features & Feature::CLOUDS && !_hasCloudMap) MakeCloudMap();
    const float turn = glm::radians(look.cloudTurn);

    GlProgram& program = shaders.Use(Program::Sky, features);
    program.Set("screenToRay", screenToRay);
    program.Set("zenith", look.zenith);
    program.Set("horizon", look.horizon);
    program.Set("ground", look.ground);
    program.Set("cloudLit", look.cloudLit);
    program.Set("cloudShade", look.cloudShade);
    // The turn is passed as cosine and sine, computed once here instead of in the shader.
    program.Set("clouds", Vec4(look.cloudCover, std::cos(turn), std::sin(turn), 0));
    program.Set("sunDirection", look.toSun);
    program.Set("sunGlow", look.sunGlow);
    program.Set("moon", Vec4(look.toMoon, look.moon));
    program.Set("stars", Vec2(look.stars, look.hazeDensity > 0 ? 1 : 0));
    BindTexture(TextureUnit::MAIN, _cloudMap.Name());
}

}  // namespace Velquor
