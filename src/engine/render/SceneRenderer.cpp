#include "engine/render/SceneRenderer.h"

#include "engine/device/Window.h"
#include "engine/render/pipeline/Pipeline.h"
#include "engine/scene/Scenes.h"

namespace Velquor::SceneRenderer {
namespace {

constexpr RenderQuality HARDWARE_QUALITY{.maxPixels = 2560 * 1440, .samples = 4, .shadowMapSide = 2048};
constexpr RenderQuality SOFTWARE_QUALITY{
    .maxPixels = 540 * 1170, .samples = 4, .shadowMapSide = 1536, .fewShadowTaps = true};
constexpr const char* SOFTWARE_RASTERISERS[] = {"llvmpipe", "softpipe", "SwiftShader"};

std::unique_ptr<Pipeline> pipeline;
const FrameHook RELEASE(FramePhase::Shutdown, [] { pipeline.reset(); });

RenderQuality QualityForGpu() {
    const std::string gpu = Window::Current()->GpuName();
    const bool isSoftware = std::ranges::any_of(SOFTWARE_RASTERISERS,
                                                [&](const char* name) { return gpu.find(name) != std::string::npos; });
    return isSoftware ? SOFTWARE_QUALITY : HARDWARE_QUALITY;
}

Pipeline& ThePipeline() {
    Window::EnsureContext();
    if (!pipeline) pipeline = std::make_unique<Pipeline>(QualityForGpu());
    return *pipeline;
}

/// On a software rasteriser the first picture of a scene costs the most: its targets are allocated, and the driver
/// compiles the multisample resolve. That is done once, as soon as a scene has been built, while its pictures are
/// still unpacking on the workers, and not in the first frame that draws it.
const FrameHook PREPARE(FramePhase::Draw, [] {
    static bool isPrepared = false;
    if (isPrepared || !Window::Current() || (!Scenes::IsAnyBuilt() && Camera::InDrawOrder().empty())) return;
    isPrepared = true;
    ThePipeline().PrepareFor({Window::Current()->Width(), Window::Current()->Height()});
});

}  // namespace

void Draw(const RenderTarget& target) {
    const std::vector<Ref<Camera>> cameras = Camera::InDrawOrder();
    if (!cameras.empty()) return ThePipeline().DrawCameras(cameras, target);
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Capture(int width, int height) {
    const RenderTarget target(width, height);
    Draw(target);
    return target.ReadPixels();
}

Bitmap RenderPortrait(const Camera& camera, int width, int height) {
    return ThePipeline().DrawPortrait(camera, {width, height});
}

bool IsSupported(Shader shader) {
    if (shader == Shader::DetailBlend) return true;
    try {
        ThePipeline().Prepare(shader);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The shader {} cannot be used: {}", shader, error.what());
        return false;
    }
}

}  // namespace Velquor::SceneRenderer
