#pragma once

#include <map>

#include "engine/render/gl/GlProgram.h"

namespace Velquor {

enum class Program { Surface, Depth, Sprite, Sky, Shrink, Blur, Compose, Resolve };

/// Each feature is a define. A variant pays only for the features that it has.
struct Feature {
    enum : uint32_t {
        SKINNED = 1 << 0,
        TEXTURED = 1 << 1,
        DETAIL_MAP = 1 << 2,
        EMISSION_MAP = 1 << 3,
        NIGHT_GLOW = 1 << 4,
        CUTOUT = 1 << 5,
        UNLIT = 1 << 6,
        HALO = 1 << 7,
        SOFT = 1 << 8,
        GLOSSY = 1 << 9,
        RIM = 1 << 10,
        SHADOWED = 1 << 11,
        POINT_LIGHTS = 1 << 12,
        DEPTH_ONLY = 1 << 13,
        NIGHT = 1 << 14,
        CLOUDS = 1 << 15,
        BRIGHT = 1 << 16,
        BLUR = 1 << 17,
        BLOOM = 1 << 18,
        GRADE = 1 << 19,
        FEW_TAPS = 1 << 20,
        /// With `POINT_LIGHTS`: how many of them the shader adds up, one when neither is set.
        TWO_POINT_LIGHTS = 1 << 21,
        FOUR_POINT_LIGHTS = 1 << 22,
        EIGHT_POINT_LIGHTS = TWO_POINT_LIGHTS | FOUR_POINT_LIGHTS,
        /// Of a resolve: four samples to a pixel; a picture half the size on each side, or one smaller by a factor
        /// given at run time. Numbers given at run time cost a software rasteriser far more.
        FOUR_SAMPLES = 1 << 23,
        HALF_SIZE = 1 << 24,
        ANY_SIZE = 1 << 25,
    };
};

/// The texture unit of each sampler, the same in every program.
struct TextureUnit {
    enum { MAIN, DETAIL, EMISSION, SHADOW };
};

/// The binding point of each uniform block.
struct UniformBlock {
    enum { VIEW, SKELETON };
};

/// Compiles the variants of the scene's shaders as they are first needed.
class ShaderLibrary {
public:
    ShaderLibrary() = default;
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;
    ~ShaderLibrary();

    GlProgram& Use(Program program, uint32_t features = 0);
    /// The programs compiled by every library alive.
    static size_t CompiledCount();

private:
    std::map<std::pair<Program, uint32_t>, GlProgram> _variants;
};

/// Binds an OpenGL texture name to a unit.
void BindTexture(int unit, GLuint texture);

}  // namespace Velquor
