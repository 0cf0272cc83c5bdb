#pragma once

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/PostProcessor.h"
#include "engine/render/pipeline/ShadowMap.h"
#include "engine/render/pipeline/SkyPass.h"

namespace Velquor {

struct RenderQuality {
    /// The 3D picture is drawn smaller, and stretched, to stay within this many pixels.
    int maxPixels;
    int samples;
    int shadowMapSide;
    /// Filters shadows with half the samples.
    bool fewShadowTaps = false;
};

/// The passes of a frame, and the owner of all that they keep on the GPU.
class Pipeline {
public:
    explicit Pipeline(const RenderQuality& quality) : _quality(quality) {}

    /// There must be at least one camera.
    void DrawCameras(const std::vector<Ref<Camera>>& cameras, const RenderTarget& target);
    Bitmap DrawPortrait(const Camera& camera, glm::ivec2 size);
    /// Compiles the shader's plainest variant. Throws `AssetError`.
    void Prepare(Shader shader);
    /// Makes the pictures that drawing into a target of this size needs, and resolves the multisampled one once.
    void PrepareFor(glm::ivec2 targetSize);

private:
    struct View {
        const Camera& camera;
        float aspect;
        ViewLighting lighting;
        bool clearsColor = true;
    };

    /// The size of the 3D picture for a target of this size.
    glm::ivec2 SceneSize(glm::ivec2 targetSize) const;
    std::optional<ShadowVolume> DrawShadows(const View& view, const FrameGeometry& geometry);
    void DrawView(const View& view, const FrameGeometry& geometry, const RenderTarget& target);
    void DrawSky(const View& view);

    /// What the sun sees of the static batches.
    struct StillCasters {
        Mat4 viewProjection{0};
        /// A mesh's instance id, and a range of its indices.
        std::vector<std::tuple<int, uint32_t, uint32_t>> ranges;

        bool operator==(const StillCasters&) const = default;
    };

    RenderQuality _quality;
    ShaderLibrary _shaders;
    Painter _painter{_shaders, _quality.fewShadowTaps};
    PostProcessor _post{_shaders};
    ShadowCasters _casters;
    std::optional<ShadowMap> _shadowMap;
    /// The depth of the still casters alone, drawn once the sun's view of them has stood for a frame, and copied into
    /// the shadow map for as long as it stands.
    std::optional<ShadowMap> _stillShadowMap;
    StillCasters _stillDrawn;
    StillCasters _stillBefore;
    std::optional<SkyPass> _sky;
};

}  // namespace Velquor
