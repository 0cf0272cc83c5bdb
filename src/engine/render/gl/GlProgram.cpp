/*
 * Builds shader programs from asset files and sets their uniforms. The constructor assembles the
 * text of each stage from a version line, the precision, the defines and the file with its
 * includes expanded, then compiles both stages, links them and detaches the shaders. A failed
 * compile or link throws with the driver's log. Afterwards each Set finds its uniform through
 * Location, which asks the driver once for a name and then answers from a map.
 */
#include "engine/render/gl/GlProgram.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/AssetFiles.h"

namespace Velquor {
namespace {

constexpr std::string_view PRECISION = "precision highp float;\nprecision highp int;\n";
constexpr std::string_view INCLUDE = "#include \"";
constexpr int MAX_INCLUDE_DEPTH = 8;
constexpr int MAX_MESSAGE_LENGTH = 2048;

// Returns the file with each include line replaced by the included text, recursively. The first
// file has depth 0, so a chain of nine files passes and a tenth throws, which is how a cycle ends.
std::string ReadSource(const std::string& file, int depth = 0) {
    if (depth > MAX_INCLUDE_DEPTH) throw AssetError(fmt::format("shaders/{} includes itself", file));

    std::istringstream lines(AssetFiles::Read("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(INCLUDE)) {
            // The directive must start in the first column. In `#include "light.glsl"` the prefix
            // takes 10 characters and the last quote is at 20, which leaves the 10 characters of
            // the name.
            line = ReadSource(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()), depth + 1);
        }
        source += line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& defines,
                  std::string_view version) {
    // GLSL wants the version before everything else, and the defines must precede the source that
    // tests them.
    std::string source = fmt::format("#version {}\n{}", version, PRECISION);
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    source += "#line 1\n" + ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until it is detached from the program, once that is linked.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[MAX_MESSAGE_LENGTH] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // The shader is still attached here. It goes with the program, which the failing constructor
    // deletes as it destroys its members.
    throw AssetError(fmt::format("shaders/{}: {}", file, message));
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const std::vector<std::string>& defines) : GlProgram(name, name, defines) {}

GlProgram::GlProgram(std::string_view vertexName, std::string_view name, const std::vector<std::string>& defines,
                     std::string_view version) {
    AttachShader(Name(), GL_VERTEX_SHADER, fmt::format("{}.vert", vertexName), defines, version);
    AttachShader(Name(), GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines, version);
    glLinkProgram(Name());
    // The program keeps what it was linked from, and the shaders, already deleted, go once they are detached.
    GLuint shaders[2];
    GLsizei count = 0;
    glGetAttachedShaders(Name(), 2, &count, shaders);
    for (GLsizei index = 0; index < count; ++index) glDetachShader(Name(), shaders[index]);

    GLint linked = GL_FALSE;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[MAX_MESSAGE_LENGTH] = "";
    glGetProgramInfoLog(Name(), sizeof message, nullptr, message);
    throw AssetError(fmt::format("shaders/{}: {}", name, message));
}

// Caches -1 too, so a uniform that the program lacks costs one query. The map compares string
// views directly, and a string is only built for a new name, because OpenGL needs the terminating
// zero.
GLint GlProgram::Location(std::string_view uniform) {
    if (const auto known = _locations.find(uniform); known != _locations.end()) return known->second;
    const std::string key(uniform);
    return _locations[key] = glGetUniformLocation(Name(), key.c_str());
}

void GlProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(std::string_view uniform, const glm::mat3& value) {
    // Not transposed, since glm stores matrices column by column as OpenGL expects.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    // An empty span has no first element whose address could be taken, so it leaves the uniform as
    // it was.
    if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void GlProgram::Set(std::string_view uniform, std::span<const glm::mat4> values) {
    if (values.empty()) return;
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

}  // namespace Velquor
