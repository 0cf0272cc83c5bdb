/*
 * Makes framebuffers with their colour and depth storage, and binds, copies and reads them. The
 * constructor picks one of three kinds of colour: a plain texture for a single sample, a
 * multisampled texture where shaders can read one, or else a multisampled renderbuffer. The Attach
 * helpers work on whichever framebuffer is bound, so the constructor binds its own first and
 * leaves it bound.
 */
#include "engine/render/gl/RenderTarget.h"

#include <fmt/format.h>

namespace Velquor {
namespace {

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlObject buffer(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // A sample count of 0 gives ordinary storage, so one helper serves plain and multisampled
    // targets.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

GlObject AttachColorTexture(int width, int height) {
    GlObject texture(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // The texture has a single level, and the default minifying filter expects mipmaps, without
    // which the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    return texture;
}

GlObject AttachMultisampledTexture(int width, int height, int samples) {
    GlObject texture(GlKind::Texture);
    glBindTexture(Gl::TEXTURE_2D_MULTISAMPLE, texture.Name());
    Gl::TexStorage2DMultisample(samples, GL_RGBA8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, Gl::TEXTURE_2D_MULTISAMPLE, texture.Name(), 0);
    return texture;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples, bool hasDepth)
    : _width(width), _height(height), _samples(samples), _framebuffer(GlKind::Framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    _hasSampledColor = samples > 1 && Gl::HasMultisampledTextures(samples);
    if (_hasSampledColor) {
        _color = AttachMultisampledTexture(width, height, samples);
    } else {
        _color = samples > 1 ? AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples)
                             : AttachColorTexture(width, height);
    }
    if (hasDepth)
        _depthStencil = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
    // A driver may round the texture's and the renderbuffer's samples apart; the blit needs no texture.
    if (_hasSampledColor && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        _hasSampledColor = false;
        // The renderbuffer takes over the attachment point before the assignment swaps it into
        // `_color`. The rejected texture ends up in the temporary and is deleted with it.
        _color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw into a target of {} x {} pixels", width, height));
    }
}

// Makes no OpenGL objects, so the framebuffer name stays 0, which stands for the window's own
// framebuffer.
RenderTarget RenderTarget::ForWindow(int width, int height) {
    RenderTarget target;
    target._width = width;
    target._height = height;
    return target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, _width, _height);
}

void RenderTarget::BlitTo(const RenderTarget& destination) const {
    const bool sameSize = _width == destination._width && _height == destination._height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Framebuffer());
    // Nearest copies pixels exactly when the sizes match, and linear smooths a stretched picture.
    // A multisampled source must match the destination in size, or OpenGL ES rejects the blit.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, destination._width, destination._height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    destination.Bind();
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(_width, _height);
    Bind();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // OpenGL returns the bottom row first, while the bitmap is wanted from the top down.
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace Velquor
