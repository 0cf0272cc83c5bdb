#include "engine/render/pipeline/PostProcessor.h"

namespace Velquor {
namespace {

// Widths of Gaussians. The first two are shares of the picture's height, so the look does not depend on its size.
constexpr float FULL_BLUR_SIGMA = 0.018f;
constexpr float BLOOM_SIGMA = 0.017f;
constexpr float KERNEL_SIGMA_PIXELS = 1.75f;
constexpr float DETAIL_LOST_SIGMA_PIXELS = 2;

/// Beyond this the taps of the kernel show as ghosts.
constexpr float MAX_KERNEL_SIGMA_PIXELS = KERNEL_SIGMA_PIXELS * 1.25f;
constexpr int MAX_SHRINK_PER_PASS = 4;
constexpr float MIN_SHRUNK_SIGMA_PIXELS = DETAIL_LOST_SIGMA_PIXELS * 0.375f;
constexpr float BLOOM_GAIN = 4.5f;
constexpr float BLOOM_THRESHOLD_IN_THE_DARK = 0.68f;
constexpr float BLOOM_THRESHOLD_BY_DAY = 0.93f;
constexpr int MAX_IDLE_FRAMES = 120;

glm::ivec2 SizeOf(const RenderTarget& target) {
    return {target.Width(), target.Height()};
}

float BlurSigma(const PostAmounts& amounts, int height) {
    return std::min(amounts.blur, 1.0f) * FULL_BLUR_SIGMA * height;
}

}  // namespace

const RenderTarget& PostProcessor::Target(Use use, glm::ivec2 size, int samples) {
    size = glm::max(size, 1);
    const std::tuple key(use, size.x, size.y, samples);
    auto found = _targets.find(key);
    if (found == _targets.end()) {
        // Only the views are drawn with depth; the pictures in between take full-screen passes alone.
        const bool hasDepth = use == Use::Scene || use == Use::Backdrop;
        found = _targets.emplace(key, Pooled{RenderTarget(size.x, size.y, samples, hasDepth)}).first;
    }
    found->second.idleFrames = 0;
    return found->second.target;
}

void PostProcessor::Sweep() {
    // A picture whose use was met at another size in this frame belongs to a window size that has gone. While a
    // window is dragged, it takes a new size in every frame, and keeping those a while held hundreds of megabytes.
    std::set<std::pair<Use, int>> usedNow;
    for (const auto& [key, pooled] : _targets) {
        if (pooled.idleFrames == 0) usedNow.emplace(std::get<Use>(key), std::get<3>(key));
    }
    for (auto& [key, pooled] : _targets) ++pooled.idleFrames;
    std::erase_if(_targets, [&usedNow](const auto& entry) {
        const int idleFrames = entry.second.idleFrames;
        return idleFrames > MAX_IDLE_FRAMES ||
               (idleFrames > 1 && usedNow.contains({std::get<Use>(entry.first), std::get<3>(entry.first)}));
    });
}

bool PostProcessor::HidesDetail(const PostAmounts& amounts, int height) {
    // A Gaussian of a pixel hides the steps of a half-size picture's edges; a wider one also lets it shrink once more.
    return BlurSigma(amounts, height / 2) >= DETAIL_LOST_SIGMA_PIXELS * 0.5f;
}

void PostProcessor::FillTarget() const {
    _noVertices.Bind();
    Gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

const RenderTarget& PostProcessor::Readable(const RenderTarget& source, const RenderTarget& destination) {
    if (source.Samples() == 1 && &source != &destination) return source;
    const RenderTarget& resolved = Target(Use::Resolved, SizeOf(source));
    source.Samples() > 1 ? Resolve(source, resolved) : source.BlitTo(resolved);
    return resolved;
}

void PostProcessor::Resolve(const RenderTarget& source, const RenderTarget& destination, int scale) {
    if (!source.HasSampledColor()) {
        if (scale == 1) return source.BlitTo(destination);
        // A multisampled picture is blitted only at its own size.
        const RenderTarget& resolved = Target(Use::Resolved, SizeOf(source));
        source.BlitTo(resolved);
        return resolved.BlitTo(destination);
    }
    destination.Bind();
    uint32_t features = 0;
    if (source.Samples() == 4) features |= Feature::FOUR_SAMPLES;
    if (scale == 2) features |= Feature::HALF_SIZE;
    if (scale > 2) features |= Feature::ANY_SIZE;
    GlProgram& resolve = _shaders.Use(Program::Resolve, features);
    if (!(features & Feature::FOUR_SAMPLES)) resolve.Set("samples", source.Samples());
    if (features & Feature::ANY_SIZE) resolve.Set("scale", scale);
    glActiveTexture(GL_TEXTURE0 + TextureUnit::MAIN);
    glBindTexture(Gl::TEXTURE_2D_MULTISAMPLE, source.ColorTexture());
    FillTarget();
}

void PostProcessor::Pass(Program program, uint32_t features, const RenderTarget& source, glm::vec2 spread,
                         const RenderTarget& destination) {
    destination.Bind();
    _shaders.Use(program, features).Set("spread", spread / glm::vec2(SizeOf(source)));
    BindTexture(TextureUnit::MAIN, source.ColorTexture());
    FillTarget();
}

const RenderTarget& PostProcessor::Blurred(Use use, const RenderTarget& source, float sigma, uint32_t shrinkFeatures) {
    // A blur that shrinking would leave narrower than this is done at the picture's own size, or it would look coarser.
    const bool mayKeepSize = shrinkFeatures == 0 && sigma < 2 * MIN_SHRUNK_SIGMA_PIXELS;
    const RenderTarget* small = &source;
    while (sigma > MAX_KERNEL_SIGMA_PIXELS || (small == &source && !mayKeepSize)) {
        const int factor = sigma > 2 * MAX_KERNEL_SIGMA_PIXELS ? MAX_SHRINK_PER_PASS : 2;
        const RenderTarget& smaller = Target(use, SizeOf(*small) / factor);
        Pass(Program::Shrink, std::exchange(shrinkFeatures, 0), *small, glm::vec2(factor / 4.0f), smaller);
        small = &smaller;
        sigma /= factor;
    }

    // The sharp picture may still be needed beside its blur.
    const RenderTarget& blurred = small == &source ? Target(use, SizeOf(source)) : *small;
    const RenderTarget& scratch = Target(Use::Scratch, SizeOf(*small));
    Pass(Program::Blur, 0, *small, {sigma / KERNEL_SIGMA_PIXELS, 0}, scratch);
    Pass(Program::Blur, 0, scratch, {0, sigma / KERNEL_SIGMA_PIXELS}, blurred);
    return blurred;
}

void PostProcessor::Apply(const RenderTarget& source, const PostAmounts& amounts, float daylight,
                          const RenderTarget& destination) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const RenderTarget* picture = &Readable(source, destination);
    const RenderTarget* bloom = nullptr;
    const RenderTarget* blurred = nullptr;
    if (amounts.bloom > 0) {
        _shaders.Use(Program::Shrink, Feature::BRIGHT)
            .Set("threshold", Lerp(BLOOM_THRESHOLD_IN_THE_DARK, BLOOM_THRESHOLD_BY_DAY, daylight));
        bloom = &Blurred(Use::Bloom, *picture, BLOOM_SIGMA * source.Height(), Feature::BRIGHT);
    }
    if (amounts.blur > 0) blurred = &Blurred(Use::Blur, *picture, BlurSigma(amounts, source.Height()), 0);

    // Shrinking alone already softens a picture, so the faintest blurs are faded in over the sharp one.
    const float blurShare = BlurSigma(amounts, destination.Height()) / DETAIL_LOST_SIGMA_PIXELS;
    if (blurShare >= 1) picture = std::exchange(blurred, nullptr);

    uint32_t features = 0;
    if (blurred) features |= Feature::BLUR;
    if (bloom) features |= Feature::BLOOM;
    if (amounts.saturation != 0 || amounts.lensDistortion != 0) features |= Feature::GRADE;
    destination.Bind();
    _shaders.Use(Program::Compose, features)
        .Set("amounts", glm::vec4(blurShare, amounts.bloom * BLOOM_GAIN, amounts.saturation, amounts.lensDistortion));
    if (blurred) BindTexture(TextureUnit::DETAIL, blurred->ColorTexture());
    if (bloom) BindTexture(TextureUnit::EMISSION, bloom->ColorTexture());
    BindTexture(TextureUnit::MAIN, picture->ColorTexture());
    FillTarget();
}

}  // namespace Velquor
