#pragma once

// Thin owners of OpenGL ES 3 objects, shared by the 3D renderer and the interface. Private to the engine: include
// these headers from source files only. Main thread only, and only after `Window::EnsureContext()`.

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace Velquor {

namespace Gl {

/// Draws with the bound vertex array and counts the call. `firstByte` is an offset into the index buffer.
void DrawElements(GLenum mode, int count, GLenum indexType, size_t firstByte = 0, int instances = 1);
void DrawArrays(GLenum mode, int first, int count, int instances = 1);

/// Draw calls since the program started.
int64_t DrawCallCount();

/// Whether the context lets a shader read multisampled textures of this many samples, as from OpenGL ES 3.1 on.
/// Without, a multisampled picture is only read by a blit.
bool HasMultisampledTextures(int samples);
/// Draws as a context without them would, or as this one does again with none.
void PretendNoMultisampledTextures(bool pretend);
/// The target of a multisampled texture, and storage for the bound one. Only where `HasMultisampledTextures`.
constexpr GLenum TEXTURE_2D_MULTISAMPLE = 0x9100;
void TexStorage2DMultisample(int samples, GLenum format, int width, int height);

}  // namespace Gl

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL name. It may outlive the context, which takes its objects with it.
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(GlKind kind);
    ~GlObject();
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;

    GLuint Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    GlKind _kind = GlKind::Buffer;
    GLuint _name = 0;
};

}  // namespace Velquor
