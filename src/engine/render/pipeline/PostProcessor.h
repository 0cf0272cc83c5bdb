#pragma once

#include <map>

#include "engine/render/PostEffects.h"
#include "engine/render/gl/GlBuffer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/pipeline/ShaderLibrary.h"

namespace Velquor {

/// Runs the full-screen passes and keeps the pictures in between.
class PostProcessor {
public:
    explicit PostProcessor(ShaderLibrary& shaders) : _shaders(shaders) {}

    /// Pictures of one size that are needed at the same time differ in their use.
    enum class Use { Scene, Backdrop, Resolved, Blur, Bloom, Scratch };
    const RenderTarget& Target(Use use, glm::ivec2 size, int samples = 1);
    /// Drops the pictures that were not asked for in a while, and at once those that one of another size replaced.
    void Sweep();

    /// Draws `source` over all of `destination`, with the effects. They may be the same target. The more `daylight`
    /// there is, from 0 to 1, the brighter a thing must be to bloom.
    void Apply(const RenderTarget& source, const PostAmounts& amounts, float daylight, const RenderTarget& destination);
    /// Whether a picture is blurred so much that drawing it at half the size looks the same.
    static bool HidesDetail(const PostAmounts& amounts, int height);

    /// Makes what reading `source` needs, so that the first `Apply` to it costs no more than any other.
    void Prepare(const RenderTarget& source) { Readable(source, source); }
    /// Draws a multisampled picture into a plain one, `scale` times smaller on each side. A shader averages the samples
    /// where it can read them; a blit, which the software rasteriser is slow to prepare, does otherwise.
    void Resolve(const RenderTarget& source, const RenderTarget& destination, int scale = 1);

    /// Runs the program in use for every pixel of the bound target.
    void FillTarget() const;

private:
    struct Pooled {
        RenderTarget target;
        int idleFrames = 0;
    };

    const RenderTarget& Readable(const RenderTarget& source, const RenderTarget& destination);
    void Pass(Program program, uint32_t features, const RenderTarget& source, glm::vec2 spread,
              const RenderTarget& destination);
    const RenderTarget& Blurred(Use use, const RenderTarget& source, float sigma, uint32_t shrinkFeatures);

    ShaderLibrary& _shaders;
    GlVertexArray _noVertices;
    std::map<std::tuple<Use, int, int, int>, Pooled> _targets;
};

}  // namespace Velquor
