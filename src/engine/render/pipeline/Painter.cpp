/*
 * Issues the GL calls for the draws of a frame. `BeginFrame` uploads all joint matrices into one
 * buffer, `BeginView` sets the lighting that `Paint` reads, and each draw then picks a shader
 * variant from a mask of features. Blending, culling and winding are set by the draws that depend
 * on them, since GL keeps whatever the previous draw left.
 */
#include "engine/render/pipeline/Painter.h"

namespace Velquor {
namespace {

// The fourth row of an affine matrix is always 0 0 0 1, so it is not sent.
constexpr size_t ROWS_PER_JOINT = 3;
constexpr size_t SKELETON_BLOCK_ROWS = MeshData::MAX_JOINTS * ROWS_PER_JOINT;
/// 256 bytes, the coarsest alignment that a driver may ask of a uniform block.
constexpr size_t ALIGNMENT_ROWS = 16;

/// Below this a highlight is too faint to be worth its cost.
constexpr float MIN_GLOSSINESS = 0.3f;

Vec3 LinearRgb(const MaterialView& material, std::string_view property) {
    return material.GetColor(property, Color::Black()).ToLinear();
}

Vec4 Emission(const MaterialView& material) {
    // The last component tells the shader whether the material is additive.
    return {LinearRgb(material, "_EmissionColor") * material.GetFloat("_EmissionStrength", 1),
            material.material->blend == BlendMode::Additive ? 1 : 0};
}

/// The picture's own alpha is left alone.
void SetBlending(BlendMode mode) {
    if (mode == BlendMode::Opaque || mode == BlendMode::Cutout) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // At an alpha of 0.25, both modes add a quarter of the source; the additive one keeps the
    // whole background, the other three quarters of it.
    glBlendFuncSeparate(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// A halo shows only its back faces, even when its material is double-sided.
void SetCulling(const Material& material) {
    if (material.doubleSided && material.shader != Shader::Halo) return glDisable(GL_CULL_FACE);
    glEnable(GL_CULL_FACE);
    glCullFace(material.shader == Shader::Halo ? GL_FRONT : GL_BACK);
}

/// A shader loops over a number of point lights that it knows when it is compiled: on a software rasteriser a loop of
/// a length set at run time costs several times as much as the lights themselves. The slots that the view leaves
/// empty add nothing.
uint32_t PointLightSlots(int count) {
    // Rounds up to the next size: 3 lights take the variant with four slots. A single light needs
    // no flag besides `POINT_LIGHTS`.
    if (count > 4) return Feature::EIGHT_POINT_LIGHTS;
    if (count > 2) return Feature::FOUR_POINT_LIGHTS;
    return count > 1 ? Feature::TWO_POINT_LIGHTS : 0;
}

uint32_t LightingFeatures(const Draw& draw, bool hasShadows, int pointCount) {
    const MaterialView& material = draw.material;
    // Halo and unlit materials return early, so they never ask for shadows, lights, gloss or rim.
    if (material.material->shader == Shader::Halo) return Feature::HALO;
    if (material.material->shader != Shader::Lit) return Feature::UNLIT;

    uint32_t features = 0;
    if (hasShadows && draw.renderer->receiveShadows) features |= Feature::SHADOWED;
    if (draw.renderer->softLight) features |= Feature::SOFT;
    if (draw.pointLit) features |= Feature::POINT_LIGHTS | PointLightSlots(pointCount);
    if (material.GetFloat("_Glossiness", 0) > MIN_GLOSSINESS) features |= Feature::GLOSSY;
    if (LinearRgb(material, "_RimColor") != Vec3(0)) features |= Feature::RIM;
    if (material.material->HasKeyword("_NIGHT_EMISSION")) features |= Feature::NIGHT_GLOW;
    return features;
}

uint32_t SkinFeature(const Draw& draw) {
    return draw.drawable->skeleton == Drawable::NO_SKELETON ? 0u : Feature::SKINNED;
}

}  // namespace

// Must run before the frame's draws, with the same geometry that they were listed from: a
// drawable's skeleton index selects its offset here.
void Painter::BeginFrame(const FrameGeometry& geometry) {
    _meshes.Sweep();
    _skeletonOffsets.clear();
    if (geometry.skeletons.empty()) return;

    std::vector<Vec4> rows;
    for (const PosedSkeleton& skeleton : geometry.skeletons) {
        // Rounds up to a multiple of 16 rows. After a first skeleton of 20 joints, which fills 60
        // rows, the next starts at row 64, or byte 1024.
        rows.resize((rows.size() + ALIGNMENT_ROWS - 1) / ALIGNMENT_ROWS * ALIGNMENT_ROWS);
        _skeletonOffsets.push_back(rows.size() * sizeof(Vec4));
        for (const Mat4& matrix : skeleton.matrices) {
            // GLM stores columns, so the columns of the transposed matrix are the rows wanted.
            const Mat4 transposed = glm::transpose(matrix);
            rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
        }
    }
    // The last skeleton, too, needs a whole block behind its offset.
    rows.resize(rows.size() + SKELETON_BLOCK_ROWS);
    _skeletons.Upload(rows, GL_STREAM_DRAW);
}

void Painter::BeginView(const ViewLighting& lighting) {
    // Kept because later draws read the shadow state, the number of point lights and the eye from
    // it.
    _lighting = lighting;
    _view.Upload(std::span(&lighting.uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, UniformBlock::VIEW, _view.Name());
}

void Painter::PaintDepth(const Draw& draw) {
    const uint32_t skin = SkinFeature(draw);
    // A wall or an awning may be one sheet, which must keep the sun out from either side. A body is closed.
    skin ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    // Set every time, because a halo may have left front faces culled.
    glCullFace(GL_BACK);
    PaintTriangles(draw, _shaders.Use(Program::Depth, Feature::DEPTH_ONLY | skin),
                   skin ? nullptr : draw.drawable->morphed);
}

void Painter::Paint(const Draw& draw) {
    draw.drawable ? PaintSurface(draw) : PaintQuads(draw);
}

uint32_t Painter::BindMaps(const MaterialView& material) const {
    uint32_t features = 0;
    // Needs both the texture and the keyword; either alone leaves the detail out.
    if (const Ref<Texture> detail = material.GetTexture("_DetailAlbedoMap");
        detail && material.material->HasKeyword("_DETAIL_MULX2")) {
        detail->Bind(TextureUnit::DETAIL);
        features |= Feature::DETAIL_MAP;
    }
    if (const Ref<Texture> emission = material.GetTexture("_EmissionMap")) {
        emission->Bind(TextureUnit::EMISSION);
        features |= Feature::EMISSION_MAP;
    }
    // Without a picture of its own, a material with only an emission or detail map gets the white
    // one, so the textured variant still has something to sample. With no map at all the result is
    // 0.
    const Ref<Texture> main = material.GetTexture("_MainTex");
    if (!main && features == 0) return 0;
    (main ? *main : _white).Bind(TextureUnit::MAIN);
    return features | Feature::TEXTURED;
}

void Painter::PaintSurface(const Draw& draw) {
    const MaterialView& material = draw.material;
    uint32_t features =
        SkinFeature(draw) | BindMaps(material) | LightingFeatures(draw, _lighting.HasShadows(), _lighting.pointCount);
    if (material.material->blend == BlendMode::Cutout) features |= Feature::CUTOUT;
    if (features & Feature::SHADOWED && _fewShadowTaps) features |= Feature::FEW_TAPS;
    SetBlending(material.material->blend);
    SetCulling(*material.material);

    // The mask decides which uniforms the program needs, so the rim and tiling below are set under
    // the same features.
    GlProgram& program = _shaders.Use(Program::Surface, features);
    program.Set("tint", material.GetColor("_Color", Color::White()).ToLinear());
    program.Set("emission", Emission(material));
    program.Set("finish", Vec4(material.GetFloat("_Glossiness", 0), material.GetFloat("_TextureFade", 1),
                               material.GetFloat("_Cutoff", 0.5f), material.GetFloat("_Haze", 1)));
    if (features & (Feature::RIM | Feature::HALO)) {
        program.Set("rim", Vec4(LinearRgb(material, "_RimColor"), material.GetFloat("_RimPower", 3)));
    }
    if (features & Feature::TEXTURED) {
        program.Set("tiling", Vec2(material.GetFloat("_TilingX", 1), material.GetFloat("_TilingY", 1)));
    }
    PaintTriangles(draw, program, draw.drawable->morphed);
}

void Painter::PaintTriangles(const Draw& draw, GlProgram& program,
                             const std::shared_ptr<const MorphedVertices>& morphed) {
    const Drawable& drawable = *draw.drawable;
    if (drawable.skeleton == Drawable::NO_SKELETON) {
        // For a static batch this is the identity.
        program.Set("model", drawable.world);
        program.Set("normalMatrix", NormalMatrix(drawable.world));
    } else {
        // A whole block is bound however few joints there are, which is why `BeginFrame` leaves
        // room after the last skeleton.
        glBindBufferRange(GL_UNIFORM_BUFFER, UniformBlock::SKELETON, _skeletons.Name(),
                          _skeletonOffsets[drawable.skeleton], SKELETON_BLOCK_ROWS * sizeof(Vec4));
    }
    // Mirroring reverses the winding of the triangles on screen, so the front face is swapped to
    // match.
    glFrontFace(drawable.mirrored ? GL_CCW : GL_CW);
    _meshes.Bind(draw.mesh, morphed);

    if (draw.ranges.size() == 1) {
        const SubMesh& range = draw.ranges.front();
        // GL wants the offset in bytes: a first index of 300 becomes 1200.
        return Gl::DrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, range.firstIndex * sizeof(uint32_t));
    }
    // Scattered ranges are copied into one list, so that they take a single draw call. The index
    // values stay as they are, because the vertices are still the mesh's own.
    _indexScratch.clear();
    for (const SubMesh& range : draw.ranges) {
        const auto first = draw.mesh->Data().indices.begin() + range.firstIndex;
        _indexScratch.insert(_indexScratch.end(), first, first + range.indexCount);
    }
    // Must follow the binding of the mesh, so that this list takes the place of the mesh's
    // indices.
    _joinedIndices.Upload(_indexScratch, GL_STREAM_DRAW);
    Gl::DrawElements(GL_TRIANGLES, static_cast<int>(_indexScratch.size()), GL_UNSIGNED_INT);
}

void Painter::PaintQuads(const Draw& draw) {
    _quadScratch.clear();
    // The cast relies on `DrawList::For` leaving `drawable` empty for quad renderers alone.
    static_cast<const QuadRenderer*>(draw.renderer)->AppendQuads(Vec3(_lighting.uniforms.eye), _quadScratch);
    if (_quadScratch.empty()) return;

    const MaterialView& material = draw.material;
    // Sprites use only the main picture, so the flags for detail and emission maps are masked out.
    uint32_t features = BindMaps(material) & Feature::TEXTURED;
    if (material.material->shader != Shader::Lit) features |= Feature::UNLIT;
    // Quads are blended even when their material is opaque or cutout.
    SetBlending(material.material->blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent);
    glDisable(GL_CULL_FACE);

    GlProgram& program = _shaders.Use(Program::Sprite, features);
    program.Set("tint", material.GetColor("_Color", Color::White()).ToLinear());
    program.Set("emission", Emission(material));
    // The attributes refer to the buffer and not to its contents, so they can be attached before
    // the upload.
    AttachVertices(_quadArray, _quadVertices);
    _quadVertices.Upload(_quadScratch, GL_STREAM_DRAW);
    Gl::DrawArrays(GL_TRIANGLES, 0, static_cast<int>(_quadScratch.size()));
}

}  // namespace Velquor
