#pragma once

#include <ranges>

#include "engine/render/gl/Gl.h"

namespace Velquor {

/// A vertex, index or uniform buffer. Binding an index buffer changes the bound vertex array, so bind that first.
class GlBuffer {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _buffer.Name()); }
    GLuint Name() const { return _buffer.Name(); }

    /// Binds the buffer and replaces its content.
    template <std::ranges::contiguous_range Items>
    void Upload(const Items& items, GLenum usage = GL_STATIC_DRAW) {
        Bind();
        glBufferData(_target, std::size(items) * sizeof(*std::data(items)), std::data(items), usage);
    }

private:
    GLenum _target;
    GlObject _buffer{GlKind::Buffer};
};

/// Where one shader input lies in a vertex.
struct GlAttribute {
    GLuint location;
    int components;
    size_t offset;
    GLenum type = GL_FLOAT;
    bool normalized = false;
    bool perInstance = false;
};

class GlVertexArray {
public:
    void Bind() const { glBindVertexArray(_array.Name()); }

    /// Binds the array and feeds the attributes from `buffer`, whose vertices are `stride` bytes apart.
    void Attach(const GlBuffer& buffer, size_t stride, std::initializer_list<GlAttribute> attributes) {
        Bind();
        buffer.Bind();
        for (const GlAttribute& attribute : attributes) {
            glEnableVertexAttribArray(attribute.location);
            glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.normalized,
                                  static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
            glVertexAttribDivisor(attribute.location, attribute.perInstance ? 1 : 0);
        }
    }

private:
    GlObject _array{GlKind::VertexArray};
};

}  // namespace Velquor
