#pragma once

#include <glm/glm.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Velquor {

/// A shader program built from assets/shaders/NAME.vert and NAME.frag.
///
/// The files have no version or precision lines, which are put in front together with the defines; the version is
/// OpenGL ES 3.0's unless the program asks for a later one. A line
/// `#include "file"` is replaced by that file of the same folder.
class GlProgram {
public:
    /// A define is "NAME" or "NAME value". Throws `AssetError` with the compiler's message.
    explicit GlProgram(std::string_view name, const std::vector<std::string>& defines = {});
    /// For programs that share a vertex shader. `version` is that of the shading language, such as "310 es".
    GlProgram(std::string_view vertexName, std::string_view name, const std::vector<std::string>& defines,
              std::string_view version = DEFAULT_VERSION);

    static constexpr std::string_view DEFAULT_VERSION = "300 es";

    void Use() const { glUseProgram(_program.Name()); }
    GLuint Name() const { return _program.Name(); }

    /// A uniform's location, or -1 when the program does not use it.
    GLint Location(std::string_view uniform);

    /// These need the program to be in use. An unknown uniform is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);
    void Set(std::string_view uniform, std::span<const glm::mat4> values);

private:
    GlObject _program{GlKind::Program};
    std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace Velquor
