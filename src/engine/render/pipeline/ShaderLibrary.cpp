/*
 * Compiles a shader variant when its pair of program and feature bits is first asked for, and
 * hands out the stored one afterwards. The program's number picks the sources and the bits pick
 * the defines. Samplers and uniform blocks are tied to fixed units and bindings at compile time,
 * so callers just bind textures and buffers there.
 */
#include "engine/render/pipeline/ShaderLibrary.h"

#include <atomic>

namespace Velquor {
namespace {

struct Sources {
    const char* vertex;
    const char* fragment;
    std::string_view version = GlProgram::DEFAULT_VERSION;
};

/// In the order of `Program`. Reading a multisampled texture takes OpenGL ES 3.1.
constexpr Sources SOURCES[] = {{"surface", "surface"}, {"surface", "depth"},           {"sprite", "sprite"},
                               {"screen", "sky"},      {"screen", "shrink"},           {"screen", "blur"},
                               {"screen", "compose"},  {"screen", "resolve", "310 es"}};

/// In the order of the bits of `Feature`.
constexpr const char* DEFINES[] = {"SKINNED",
                                   "TEXTURED",
                                   "DETAIL_MAP",
                                   "EMISSION_MAP",
                                   "NIGHT_GLOW",
                                   "CUTOUT",
                                   "UNLIT",
                                   "HALO",
                                   "SOFT",
                                   "GLOSSY",
                                   "RIM",
                                   "SHADOWED",
                                   "POINT_LIGHTS",
                                   "DEPTH_ONLY",
                                   "NIGHT",
                                   "CLOUDS",
                                   "BRIGHT",
                                   "BLUR",
                                   "BLOOM",
                                   "GRADE",
                                   "FEW_TAPS",
                                   "TWO_POINT_LIGHTS",
                                   "FOUR_POINT_LIGHTS",
                                   "FOUR_SAMPLES",
                                   "HALF_SIZE",
                                   "ANY_SIZE"};

// `blurred` and `bloom` share units with `detailMap` and `emissionMap`, so one program cannot read
// different textures through both names of such a pair.
constexpr std::pair<const char*, int> SAMPLERS[] = {
    {"mainMap", TextureUnit::MAIN},     {"detailMap", TextureUnit::DETAIL}, {"emissionMap", TextureUnit::EMISSION},
    {"shadowMap", TextureUnit::SHADOW}, {"blurred", TextureUnit::DETAIL},   {"bloom", TextureUnit::EMISSION}};

constexpr std::pair<const char*, int> BLOCKS[] = {{"View", UniformBlock::VIEW}, {"Skeleton", UniformBlock::SKELETON}};

GlProgram Compile(Program program, uint32_t features) {
    std::vector<std::string> defines;
    for (size_t bit = 0; bit < std::size(DEFINES); ++bit) {
        // Features of 5 have bits 0 and 2 set, which gives SKINNED and DETAIL_MAP. A name out of
        // place here would switch on the wrong code.
        if (features & (1u << bit)) defines.emplace_back(DEFINES[bit]);
    }
    const Sources& sources = SOURCES[static_cast<int>(program)];
    GlProgram variant(fmt::format("scene/{}", sources.vertex), fmt::format("scene/{}", sources.fragment), defines,
                      sources.version);
    variant.Use();
    for (const auto& [sampler, unit] : SAMPLERS) variant.Set(sampler, unit);
    for (const auto& [block, binding] : BLOCKS) {
        const GLuint index = glGetUniformBlockIndex(variant.Name(), block);
        // A variant may lack a block, and binding an invalid index is an OpenGL error.
        if (index != GL_INVALID_INDEX) glUniformBlockBinding(variant.Name(), index, binding);
    }
    return variant;
}

// Counts the variants of all living libraries together; a library's destructor takes its own off.
std::atomic<size_t> compiled;

}  // namespace

ShaderLibrary::~ShaderLibrary() {
    compiled -= _variants.size();
}

size_t ShaderLibrary::CompiledCount() {
    return compiled;
}

// If compiling throws, nothing is stored or counted, and the next call tries again. Uniforms stay
// with a variant between uses: `PostProcessor::Apply` sets the bloom threshold before the pass
// that reads it.
GlProgram& ShaderLibrary::Use(Program program, uint32_t features) {
    const std::pair key(program, features);
    auto found = _variants.find(key);
    if (found == _variants.end()) {
        found = _variants.emplace(key, Compile(program, features)).first;
        ++compiled;
    }
    found->second.Use();
    return found->second;
}

// Leaves `unit` active, so a plain `glBindTexture` afterwards acts on it. Texture 0 unbinds.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Velquor
