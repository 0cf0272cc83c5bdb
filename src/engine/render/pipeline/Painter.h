/*
 * Keeps the GPU buffers and scratch vectors that draws share, and expects its calls in order:
 * `BeginFrame` with the gathered geometry, `BeginView` for a camera or a shadow volume, then
 * `PaintDepth` or `Paint` for each draw. `Pipeline` binds the target and sets the depth state
 * around these calls.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlBuffer.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/MeshCache.h"
#include "engine/render/pipeline/ShaderLibrary.h"

namespace Velquor {

/// Turns draws into OpenGL calls, into whatever target is bound.
class Painter {
public:
    Painter(ShaderLibrary& shaders, bool fewShadowTaps) : _shaders(shaders), _fewShadowTaps(fewShadowTaps) {}

    void BeginFrame(const FrameGeometry& geometry);
    /// Sets the camera and the lights of the draws that follow.
    void BeginView(const ViewLighting& lighting);

    void PaintDepth(const Draw& draw);
    void Paint(const Draw& draw);

private:
    void PaintSurface(const Draw& draw);
    uint32_t BindMaps(const MaterialView& material) const;
    void PaintQuads(const Draw& draw);
    void PaintTriangles(const Draw& draw, GlProgram& program, const std::shared_ptr<const MorphedVertices>& morphed);

    // Held by reference, so the library must outlive the painter; `Pipeline` declares its library
    // before its painter for this.
    ShaderLibrary& _shaders;
    bool _fewShadowTaps;
    MeshCache _meshes;
    ViewLighting _lighting;
    Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};

    GlBuffer _view{GL_UNIFORM_BUFFER};
    GlBuffer _skeletons{GL_UNIFORM_BUFFER};
    std::vector<size_t> _skeletonOffsets;

    GlBuffer _joinedIndices{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<uint32_t> _indexScratch;
    GlVertexArray _quadArray;
    GlBuffer _quadVertices;
    std::vector<MeshVertex> _quadScratch;
};

}  // namespace Velquor
