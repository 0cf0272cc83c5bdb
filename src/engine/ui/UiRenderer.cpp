/*
 * Draws the entries that UiWalk collects through OpenGL. Overlays share one draw list in screen
 * pixels, while world canvases get one each, because their matrices and depth tests differ. Both
 * paths end in Draw, which lets the graphics fill the list and passes its batches to a single
 * shared Painter. HidesWorld and DrawOverlays use the same cover test, the first to spare the
 * world, the second to skip what lies under the topmost cover.
 */
#include "engine/ui/UiRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlBuffer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/draw/UiDrawList.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velquor {
namespace {

using Vertex = UiDrawList::Vertex;

constexpr std::pair<UiDrawList::Feature, const char*> FEATURE_DEFINES[] = {
    {UiDrawList::TEXTURE, "TEXTURE"},
    {UiDrawList::SHAPE, "SHAPE"},
    {UiDrawList::WEDGE, "WEDGE"},
    {UiDrawList::CLIP, "CLIP"},
};

class Painter {
public:
    Painter() {
        // The leading numbers are the attribute locations that the shader must use. Color is
        // stored as bytes and normalized, so 255 arrives as 1.0.
        _vertexArray.Attach(_vertices, sizeof(Vertex),
                            {{0, 2, offsetof(Vertex, position)},
                             {1, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE, true},
                             {2, 2, offsetof(Vertex, texel)},
                             {3, 2, offsetof(Vertex, local)},
                             {4, 4, offsetof(Vertex, shape)},
                             {5, 4, offsetof(Vertex, radii)},
                             {6, 3, offsetof(Vertex, wedge)}});
    }

    void Paint(const UiDrawList& list, const Mat4& canvasToClip, bool testsDepth) {
        Upload(list);
        testsDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        // Canvases test depth but do not write it, so overlapping graphics in one plane blend in
        // list order instead of rejecting each other.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colors are expected premultiplied, which is why Use binds textures that way:
        // half-transparent white is (0.5, 0.5, 0.5, 0.5) and adds half its light to what the
        // target keeps.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // Counts the indices already drawn. Batches of 6 and 12 indices start at bytes 0 and 24 of
        // the shared buffer.
        for (size_t first = 0; const UiDrawList::Batch& batch : list.Batches()) {
            Use(batch.material, canvasToClip);
            Gl::DrawElements(GL_TRIANGLES, static_cast<int>(batch.indices.size()), GL_UNSIGNED_INT,
                             first * sizeof(uint32_t));
            first += batch.indices.size();
        }

        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

private:
    // Joins the batches' indices into one buffer. They are drawn without a base vertex, so they
    // must count from the list's first vertex, not the batch's.
    void Upload(const UiDrawList& list) {
        std::vector<uint32_t> indices;
        for (const auto& batch : list.Batches())
            indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        // OpenGL keeps the index buffer binding in the bound vertex array, so this must come
        // before the index upload.
        _vertexArray.Bind();
        _vertices.Upload(list.Vertices(), GL_STREAM_DRAW);
        _indices.Upload(indices, GL_STREAM_DRAW);
    }

    // Builds one shader variant per combination of features, on first use. A mask of TEXTURE and
    // CLIP compiles with just those two defines. References into the map stay valid as it grows.
    GlProgram& ProgramFor(uint8_t features) {
        if (const auto known = _programs.find(features); known != _programs.end()) return known->second;
        std::vector<std::string> defines;
        for (const auto& [feature, define] : FEATURE_DEFINES) {
            if (features & feature) defines.emplace_back(define);
        }
        return _programs.try_emplace(features, "ui", defines).first->second;
    }

    void Use(const UiDrawList::Material& material, const Mat4& canvasToClip) {
        GlProgram& program = ProgramFor(material.features);
        program.Use();
        program.Set("uCanvasToClip", canvasToClip);
        if (material.texture) {
            material.texture->Bind(0, Texture::Alpha::Premultiplied);
            program.Set("uTexelSize", 1.f / material.texture->Size());
        }
        if (material.features & UiDrawList::CLIP) {
            const UiClip& clip = material.clip;
            // Uniforms keep their values between draws, so a clip without a shape sets the default
            // clip's bounds rather than leaving the previous batch's shape in place.
            const RoundedRect shape = clip.shape.value_or(RoundedRect{UiClip{}.bounds});
            program.Set("uClipBounds", Vec4(clip.bounds.min, clip.bounds.Max()));
            program.Set("uClipShape", Vec4(shape.rect.Center(), shape.rect.size / 2.f));
            program.Set("uClipRadii", shape.FittedRadii());
            program.Set("uClipSide", clip.keepsOutside ? -1.f : 1.f);
            program.Set("uClipFadeBounds", Vec4(clip.fadeBounds.min, clip.fadeBounds.Max()));
            program.Set("uClipFade", Vec4(clip.fade.left, clip.fade.bottom, clip.fade.right, clip.fade.top));
        }
    }

    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    std::map<uint8_t, GlProgram> _programs;
};

std::optional<Painter> painter;

// Frees the OpenGL objects at shutdown instead of leaving them to static destruction.
const FrameHook RELEASE_PAINTER(FramePhase::Shutdown, [] { painter.reset(); });

bool CoversScreen(const UiWalk::Entry& entry) {
    constexpr float ROUNDING_PIXELS = 0.25f;
    if (!entry.graphic || entry.state.tint.a < 1 || !entry.graphic->IsOpaque()) return false;

    // The effect counts here because it moves the picture, and the picture is what has to cover.
    const Mat4 toScreen = entry.state.effect * entry.object->WorldMatrix();
    const Rect& rect = entry.object->LocalRect();
    // The test below looks at the upright bounds, which for a turned rectangle are larger than
    // what it fills, so any rotation or skew rules it out.
    const bool isUpright = toScreen[0].y == 0 && toScreen[1].x == 0 && rect.size.x > 0 && rect.size.y > 0;
    // Shrinking the screen by a quarter pixel on each side lets a rectangle that starts at 0.1
    // through rounding still count as covering.
    const Rect screen = Inset(UiSpace::Screen(), ROUNDING_PIXELS);
    return isUpright && UiClip{TransformedBounds(toScreen, rect)}.Spares(screen) && entry.state.clip.Spares(screen);
}

std::vector<UiWalk::Entry> OverlayEntries() {
    return UiWalk::Collect(Canvas::Roots(CanvasMode::Overlay));
}

void Draw(const std::vector<UiWalk::Entry>& entries, UiDrawList list, const Mat4& canvasToClip, bool testsDepth) {
    for (const UiWalk::Entry& entry : entries) {
        if (!entry.graphic || entry.state.tint.a <= 0) continue;
        list.SetState(entry.state, entry.object->WorldMatrix());
        Guarded([&] { entry.graphic->Draw(list); });
    }
    // Returns before the painter exists, so a frame without graphics creates no OpenGL objects.
    if (list.Batches().empty()) return;
    if (!painter) painter.emplace();
    painter->Paint(list, canvasToClip, testsDepth);
}

}  // namespace

bool UiRenderer::HidesWorld() {
    return std::ranges::any_of(OverlayEntries(), CoversScreen);
}

void UiRenderer::DrawOverlays() {
    std::vector<UiWalk::Entry> entries = OverlayEntries();
    const auto cover = std::find_if(entries.rbegin(), entries.rend(), CoversScreen);
    // The base of a reverse iterator is one past its element, so the cover itself stays. With
    // entries A, cover, C it points at C, and only A is erased.
    if (cover != entries.rend()) entries.erase(entries.begin(), std::prev(cover.base()));

    const Rect screen = UiSpace::Screen();
    Draw(entries, UiDrawList(screen), glm::ortho(0.f, screen.size.x, 0.f, screen.size.y), false);
}

void UiRenderer::DrawWorldCanvases(const Mat4& viewProjection, uint32_t layerMask) {
    std::vector<Ref<Canvas>> canvases = Canvas::Roots(CanvasMode::World);
    std::ranges::stable_sort(canvases, {}, [&](const Ref<Canvas>& canvas) {
        // Orders decide first, then distance: the negated depth puts a canvas at 9 before one at
        // 2. Depth is not divided by w, so a canvas level with the camera causes no division by
        // zero. Ties keep the scene's order.
        return std::pair(canvas->SortingOrder(), -(viewProjection * Vec4(canvas->Self()->Position(), 1)).z);
    });
    for (const Ref<Canvas>& canvas : canvases) {
        if (!LayerMask{layerMask}.Contains(canvas->Self()->Layer())) continue;
        Draw(UiWalk::Collect({canvas}), UiDrawList(std::nullopt), viewProjection * canvas->Self()->WorldMatrix(),
             canvas->TestsDepth());
    }
}

}  // namespace Velquor
