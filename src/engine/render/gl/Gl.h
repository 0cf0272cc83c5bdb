#pragma once

// Thin owners of OpenGL ES 3 objects, shared by the 3D renderer and the interface. Private to the engine: include
// these headers from source files only. Main thread only, and only after `Window::EnsureContext()`.

#include <GLES3/gl31.h>

#include <cstdint>
#include <utility>

namespace Velquor {

namespace Gl {

/// Draws with the bound vertex array and counts the call. `firstByte` is an offset into the index buffer.
void DrawElements(GLenum mode, int count, GLenum indexType, size_t firstByte = 0, int instances = 1);
void DrawArrays(GLenum mode, int first, int count, int instances = 1);

/// Draw calls since the program started.
int64_t DrawCallCount();

/// Whether the context can sample multisampled textures in a shader, as from OpenGL ES 3.1. Without, a multisampled
/// picture is only read by a blit.
bool HasMultisampledTextures();
/// Draws as a context without them would, or as this one does again with none.
void PretendNoMultisampledTextures(bool pretend);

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
