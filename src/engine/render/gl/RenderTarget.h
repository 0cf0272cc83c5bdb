#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace Velquor {

/// Something to draw into: a colour texture with a depth and stencil buffer, or the window itself.
class RenderTarget {
public:
    /// With more than one sample the colour is a multisampled texture where the context has them, which a shader
    /// reads sample by sample, and otherwise can only be read by `BlitTo` a plain target of the same size. A target
    /// that only full-screen passes draw into needs no depth and stencil buffer.
    RenderTarget(int width, int height, int samples = 1, bool hasDepth = true);
    static RenderTarget ForWindow(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }
    /// The OpenGL names; 0 for the window.
    GLuint Framebuffer() const { return _framebuffer.Name(); }
    GLuint ColorTexture() const { return _color.Name(); }
    /// Whether the colour is a multisampled texture.
    bool HasSampledColor() const { return _samples > 1 && _hasSampledColor; }

    /// Directs drawing here and sets the viewport to the whole target.
    void Bind() const;
    /// Stretches the colour over another target, which is left bound.
    void BlitTo(const RenderTarget& destination) const;
    Bitmap ReadPixels() const;

private:
    RenderTarget() = default;

    int _width = 0;
    int _height = 0;
    int _samples = 1;
    bool _hasSampledColor = false;
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depthStencil;
};

}  // namespace Velquor
