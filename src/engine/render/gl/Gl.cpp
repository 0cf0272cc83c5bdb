/*
 * Creates and deletes OpenGL objects, counts draw calls and finds out whether shaders can read
 * multisampled textures. A GlObject makes sure of the context before it generates its name, and
 * its destructor deletes that name unless the program is exiting or no window is left. The call
 * counter and both flags are plain globals without locks, which relies on one thread using them.
 */
#include "engine/render/gl/Gl.h"

#include <cstdlib>

#include "engine/device/Window.h"

namespace Velquor {
namespace {

constexpr GLenum MAX_COLOR_TEXTURE_SAMPLES = 0x910E;

using TexStorage2DMultisampleFunction = void (*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei, GLboolean);

int64_t drawCalls = 0;
bool exiting = false;
bool pretendsNoMultisampledTextures = false;

/// Looked up, since only OpenGL ES 3.1 has it.
TexStorage2DMultisampleFunction FindTexStorage2DMultisample() {
    return reinterpret_cast<TexStorage2DMultisampleFunction>(Window::FindGlFunction("glTexStorage2DMultisample"));
}

/// Objects in statics are destroyed at exit, possibly after the graphics driver has shut down.
void WatchForExit() {
    // The static registers the handler once, however many objects are made. Exit handlers and
    // static destructors run in reverse order, so a static container built before the first
    // GlObject and filled later is destroyed with the flag already set.
    [[maybe_unused]] static const int registered = std::atexit([] { exiting = true; });
}

}  // namespace

void Gl::DrawElements(GLenum mode, int count, GLenum indexType, size_t firstByte, int instances) {
    // Counts calls, not instances: one call that draws 50 instances adds 1.
    ++drawCalls;
    glDrawElementsInstanced(mode, count, indexType, reinterpret_cast<const void*>(firstByte), instances);
}

void Gl::DrawArrays(GLenum mode, int first, int count, int instances) {
    ++drawCalls;
    glDrawArraysInstanced(mode, first, count, instances);
}

int64_t Gl::DrawCallCount() {
    return drawCalls;
}

bool Gl::HasMultisampledTextures(int samples) {
    if (pretendsNoMultisampledTextures) return false;
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The version is checked first, so a 3.0 context never gets as far as the query below, whose
    // name it does not know.
    if (major < 3 || (major == 3 && minor < 1) || !FindTexStorage2DMultisample()) return false;
    GLint most = 0;
    glGetIntegerv(MAX_COLOR_TEXTURE_SAMPLES, &most);
    return most >= samples;
}

void Gl::TexStorage2DMultisample(int samples, GLenum format, int width, int height) {
    // Fixed sample positions let it share a framebuffer with a multisampled renderbuffer.
    FindTexStorage2DMultisample()(TEXTURE_2D_MULTISAMPLE, samples, format, width, height, GL_TRUE);
}

void Gl::PretendNoMultisampledTextures(bool pretend) {
    pretendsNoMultisampledTextures = pretend;
}

GlObject::GlObject(GlKind kind) : _kind(kind) {
    Window::EnsureContext();
    WatchForExit();
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &_name); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &_name); break;
        case GlKind::Texture: glGenTextures(1, &_name); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case GlKind::Program: _name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    if (!_name || exiting || !Window::Current()) return;
    switch (_kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &_name); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case GlKind::Texture: glDeleteTextures(1, &_name); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case GlKind::Program: glDeleteProgram(_name); break;
    }
}

// Swapping hands the old object to `other`, whose destructor deletes it. The kind must travel with
// the name, since it picks the delete function.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

}  // namespace Velquor
