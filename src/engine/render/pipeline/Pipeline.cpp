/*
 * Draws a frame from a list of cameras. The cameras share geometry gathered once and a shadow map
 * placed by the first camera's view; each then paints opaque draws, sky and blended draws into a
 * common picture, or into a smaller one if it will be blurred heavily. The post-processor applies
 * a camera's effects and carries the last result into the target. Portraits take the same
 * `DrawView` path with studio lighting and targets of their own.
 */
#include "engine/render/pipeline/Pipeline.h"

#include "engine/ui/UiRenderer.h"

namespace Velquor {
namespace {

/// With four samples in each of 2 x 2 pixels, a portrait's edges have sixteen.
constexpr int PORTRAIT_SUPERSAMPLING = 2;
constexpr int PORTRAIT_SAMPLES = 4;
/// The shadow's volume starts this share of its radius behind the camera.
constexpr float SHADOW_BEHIND = 0.2f;
constexpr float SHADOW_SLOPE_BIAS = 1.1f;
constexpr float SHADOW_CONSTANT_BIAS = 2;

// A camera without the component gets default amounts, which `DrawCameras` compares against to
// skip a needless pass.
PostAmounts EffectsOf(const Camera& camera) {
    const Ref<PostEffects> effects = camera.Find<PostEffects>();
    return effects ? effects->Amounts() : PostAmounts{};
}

// Lighting passed in `given` replaces the lookup in the scene, but its matrix and eye are still
// overwritten with the camera's.
ViewLighting SeenFrom(const Camera& camera, float aspect, std::optional<ViewLighting> given = {}) {
    const Mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    const Vec3 eye = camera.Self()->Position();
    ViewLighting lighting = given ? *given : ViewLighting::OfScene(eye, Frustum(viewProjection));
    lighting.uniforms.viewProjection = viewProjection;
    lighting.uniforms.eye = Vec4(eye, 1);
    return lighting;
}

// Without a volume, the fourth component of the sun's colour is zeroed and the shadow matrix is
// left alone. With one, a map of 1024 texels a side gives a step of 1/1024.
void UseShadows(const std::optional<ShadowVolume>& volume, int mapSide, ViewUniforms& uniforms) {
    if (!volume) {
        uniforms.sunColor.w = 0;
        return;
    }
    uniforms.worldToShadow = volume->WorldToMap();
    uniforms.shadowTexel = Vec4(1.0f / mapSide, volume->texelSize, 0, 0);
}

// Has to run before a clear: `glClear` obeys the scissor test and the depth mask, and `DrawView`
// ends with the mask off.
void BeginOpaque() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

/// Leaves the state that OpenGL starts with, for whoever draws next.
void RestoreState() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void Pipeline::DrawCameras(const std::vector<Ref<Camera>>& cameras, const RenderTarget& target) {
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    const glm::ivec2 size = SceneSize({target.Width(), target.Height()});
    // This reference must last through the loop. The pool is a `std::map`, so adding pictures does
    // not move it, and `Sweep`, which erases, comes after the last use.
    const RenderTarget& picture = _post.Target(PostProcessor::Use::Scene, size, _quality.samples);

    uint32_t layers = 0;
    for (const Ref<Camera>& camera : cameras) layers |= camera->DrawnLayers().bits;
    const FrameGeometry geometry = FrameGeometry::Gather(layers);
    _painter.BeginFrame(geometry);

    std::optional<ShadowVolume> shadows;
    for (const Ref<Camera>& camera : cameras) {
        const bool isFirst = camera == cameras.front();
        const bool isLast = camera == cameras.back();
        // The first camera clears the colour whatever its setting, because the pooled picture
        // still holds an earlier frame.
        View view{*camera, aspect, SeenFrom(*camera, aspect), isFirst || camera->clear != Camera::Clear::Depth};
        if (isFirst) shadows = DrawShadows(view, geometry);
        UseShadows(shadows, _quality.shadowMapSide, view.lighting.uniforms);

        const PostAmounts effects = EffectsOf(*camera);
        // A camera that keeps the colour of those before it cannot use the backdrop, a separate
        // picture that lacks what they drew.
        const bool isBackdrop = view.clearsColor && PostProcessor::HidesDetail(effects, size.y);
        // A backdrop is drawn without multisampling: its blur smooths the edges, and where the blur is wide enough it
        // first shrinks the picture again, four pixels into one.
        const RenderTarget& canvas = isBackdrop ? _post.Target(PostProcessor::Use::Backdrop, size / 2) : picture;
        DrawView(view, geometry, canvas);
        RestoreState();
        UiRenderer::DrawWorldCanvases(view.lighting.uniforms.viewProjection, camera->DrawnLayers().bits);
        // The last camera needs this pass even without effects, as it is what brings the picture
        // to the target. An earlier camera's effects go back into the shared picture, so later
        // cameras draw over them unaffected.
        if (isLast || effects != PostAmounts{})
            _post.Apply(canvas, effects, view.lighting.Daylight(), isLast ? target : picture);
    }
    _post.Sweep();
    RestoreState();
}

// With `maxPixels` at 921600, a target of 2560 x 1440 has four times too many, so each side is
// scaled by sqrt(0.25) = 0.5, to 1280 x 720. Smaller targets keep their size. Fractions are cut
// off, and `PostProcessor::Target` raises a side of 0 to 1.
glm::ivec2 Pipeline::SceneSize(glm::ivec2 targetSize) const {
    const Vec2 size(targetSize);
    return size * std::min(1.0f, std::sqrt(static_cast<float>(_quality.maxPixels) / (size.x * size.y)));
}

void Pipeline::PrepareFor(glm::ivec2 targetSize) {
    // Same use, size and samples as in `DrawCameras`, which therefore finds this picture in the
    // pool.
    const RenderTarget& picture = _post.Target(PostProcessor::Use::Scene, SceneSize(targetSize), _quality.samples);
    picture.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _post.Prepare(picture);
}

std::optional<ShadowVolume> Pipeline::DrawShadows(const View& view, const FrameGeometry& geometry) {
    if (!view.lighting.HasShadows()) return std::nullopt;
    const Object& eye = *view.camera.Self();
    // A shadow distance of 90 gives a radius of 90 / 1.8 = 50 and a centre 40 ahead, so the volume
    // reaches from 10 behind the camera to 90 in front.
    const float radius = view.lighting.shadowDistance / (2 - SHADOW_BEHIND);
    const auto volume = ShadowVolume::Around(eye.Position() + eye.Forward() * (radius * (1 - SHADOW_BEHIND)), radius,
                                             view.lighting.uniforms.toSun, _quality.shadowMapSide);
    const std::vector<Draw> casters = _casters.List(geometry, Frustum(volume.viewProjection), volume.texelSize);

    // Static batches stay where they were built; a renderer that leaves its place is drawn on its own.
    const auto isStill = [](const Draw& draw) { return draw.drawable->batch && !draw.drawable->morphed; };
    StillCasters still{.viewProjection = volume.viewProjection};
    for (const Draw& draw : casters) {
        if (!isStill(draw)) continue;
        for (const SubMesh& range : draw.ranges)
            still.ranges.emplace_back(draw.mesh->InstanceId(), range.firstIndex, range.indexCount);
    }
    const bool standsStill = !still.ranges.empty() && still == _stillBefore;
    // Copied, not moved, since `still` is compared and perhaps stored again below.
    _stillBefore = still;

    // Sampling a texture while drawing into it is undefined in OpenGL, so the map is unbound
    // first; `DrawView` binds it again.
    BindTexture(TextureUnit::SHADOW, 0);
    if (!_shadowMap) _shadowMap.emplace(_quality.shadowMapSide);
    BeginOpaque();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depth away from the sun, more on steep slopes, so that lit surfaces do
    // not shadow themselves.
    glPolygonOffset(SHADOW_SLOPE_BIAS, SHADOW_CONSTANT_BIAS);
    _painter.BeginView({{.viewProjection = volume.viewProjection}});
    const auto paint = [&](auto&& which) {
        for (const Draw& draw : casters) {
            if (which(draw)) _painter.PaintDepth(draw);
        }
    };
    // When the sun's view changes, that frame draws all casters directly. If the next frame
    // matches, the still ones are drawn into their own map and copied; from the third on, they are
    // just copied. Waiting a frame spares a moving camera the extra map and copy.
    if (standsStill) {
        if (!_stillShadowMap) _stillShadowMap.emplace(_quality.shadowMapSide);
        if (still != _stillDrawn) {
            _stillShadowMap->Bind();
            glClear(GL_DEPTH_BUFFER_BIT);
            paint(isStill);
            _stillDrawn = std::move(still);
        }
        _stillShadowMap->CopyTo(*_shadowMap);
        // The moving casters are depth-tested against the copied still ones. Nothing is bound in
        // between, so `CopyTo` has to leave the shadow map bound.
        paint([&](const Draw& draw) { return !isStill(draw); });
    } else {
        _shadowMap->Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        paint([](const Draw&) { return true; });
    }
    // Neither `BeginOpaque` nor `RestoreState` resets this, so it would otherwise shift the depth
    // of the views.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return volume;
}

void Pipeline::DrawView(const View& view, const FrameGeometry& geometry, const RenderTarget& target) {
    target.Bind();
    BeginOpaque();
    const Color background = view.camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    // Depth is cleared even where the colour is kept, so that a later camera draws over the
    // earlier ones.
    glClear((view.clearsColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (view.lighting.HasShadows()) BindTexture(TextureUnit::SHADOW, _shadowMap->DepthTexture());

    const DrawList list = DrawList::For(geometry, view.camera.DrawnLayers().bits, view.lighting);
    _painter.BeginView(view.lighting);
    for (const Draw& draw : list.opaque) _painter.Paint(draw);
    // The sky and blended draws are still tested against opaque depth but leave none. The sky
    // comes first, so that blended draws mix with it.
    glDepthMask(GL_FALSE);
    if (view.camera.clear == Camera::Clear::Sky && view.lighting.sky) DrawSky(view);
    for (const Draw& draw : list.blended) _painter.Paint(draw);
}

void Pipeline::DrawSky(const View& view) {
    glm::mat3 screenToRay = glm::mat3_cast(view.camera.Self()->Rotation());
    const Vec2 half = view.camera.HalfExtent(view.aspect);
    // Scales the camera's right and up axes to the edge of the view: with a half width of 1.5, a
    // screen x of 1 adds 1.5 of the right axis.
    screenToRay[0] *= half.x;
    screenToRay[1] *= half.y;
    if (!_sky) _sky.emplace();
    _sky->Use(_shaders, *view.lighting.sky, screenToRay);
    // A draw before this may have left culling on, which could drop the full-screen triangle.
    glDisable(GL_CULL_FACE);
    _post.FillTarget();
}

Bitmap Pipeline::DrawPortrait(const Camera& camera, glm::ivec2 size) {
    const glm::ivec2 large = size * PORTRAIT_SUPERSAMPLING;
    // These targets are local, not pooled, so their memory goes when the portrait is done.
    const RenderTarget canvas(large.x, large.y, PORTRAIT_SAMPLES);
    const RenderTarget portrait(size.x, size.y, 1, false);
    const float aspect = static_cast<float>(size.x) / size.y;
    const FrameGeometry geometry = FrameGeometry::Gather(camera.DrawnLayers().bits);
    _painter.BeginFrame(geometry);
    DrawView({camera, aspect, SeenFrom(camera, aspect, ViewLighting::Studio(camera.Self()->Rotation()))}, geometry,
             canvas);
    RestoreState();
    _post.Resolve(canvas, portrait, PORTRAIT_SUPERSAMPLING);
    RestoreState();
    return portrait.ReadPixels();
}

// `Use` compiles a variant when it is first asked for, so asking here moves that cost ahead of the
// first draw.
void Pipeline::Prepare(Shader shader) {
    switch (shader) {
        case Shader::Lit: _shaders.Use(Program::Surface); break;
        case Shader::Unlit: _shaders.Use(Program::Surface, Feature::UNLIT); break;
        case Shader::Halo: _shaders.Use(Program::Surface, Feature::HALO); break;
        case Shader::Sky: _shaders.Use(Program::Sky); break;
        case Shader::DetailBlend: break;
    }
}

}  // namespace Velquor
