/*
 * Builds a GL program from shader text and sets its uniforms by name. Each stage's text is put
 * together, compiled and attached, and the link then decides whether the program can be used.
 * After a good link the sampler units are set once and the locations of its `vec4` uniforms are
 * kept. `Set` writes to the program in use, so a successful `Use` must come before it.
 */
#include "engine/graphics/gl/program.h"

#include <sstream>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/graphics/gl/resources.h"

namespace engine::gl {
namespace {

std::string Expanded(const std::string& file) {
    constexpr std::string_view kInclude = "#include \"";
    const auto text = Service<Content>().ReadText("shaders/" + file);
    // The `#error` makes the compile fail, so a missing file shows up in the log by name.
    if (!text) return "#error missing file " + file + "\n";
    std::istringstream lines(*text);
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        const bool includes = line.starts_with(kInclude);
        // For `#include "a.glsl"` the name starts at 10 and the last quote is at 16, so 6
        // characters are taken.
        source += includes ? Expanded(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                           : line + "\n";
    }
    return source;
}

void Compile(GLuint program, GLenum stage, const std::string& file, const std::vector<std::string>& macros) {
    // GLSL wants `#version` before all else, and the macros go ahead of common.glsl so that it can
    // test them too.
    std::string source = "#version 300 es\n";
    for (const std::string& macro : macros) source += "#define " + macro + "\n";
    source += Expanded("common.glsl") + Expanded(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        LogError("shaders/{}: {}", file, message.data());
    }
    // A shader that failed is attached as well; the link then fails and leaves `linked` false.
    glAttachShader(program, shader);
    // GL only marks it here, and frees it once the program lets go of it.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const Recipe& recipe) {
    Compile(id, GL_VERTEX_SHADER, recipe.vertex + ".vert", recipe.macros);
    Compile(id, GL_FRAGMENT_SHADER, recipe.fragment + ".frag", recipe.macros);
    glLinkProgram(id);
    GLint status = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &status);
    linked = status != 0;
    if (linked) {
        FindUniforms();
        return;
    }
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    LogError("shaders/{}: {}", recipe.fragment, message.data());
}

void Program::FindUniforms() {
    // `glUniform1i` acts on the program in use. A sampler the program lacks has location -1, which
    // GL ignores.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "mainTexture"), kMainUnit);
    glUniform1i(glGetUniformLocation(id, "shadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(id, "boneTexture"), kBoneUnit);
    glUniform1i(glGetUniformLocation(id, "noiseTexture"), kNoiseUnit);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(id, name.data());
        // Members of uniform blocks are listed too, but have location -1.
        if (type == GL_FLOAT_VEC4 && location >= 0) vectors[name.data()] = location;
    }
}

bool Program::Use() const {
    if (linked) glUseProgram(id);
    return linked;
}

void Program::Set(std::string_view name, Vec4 value) const {
    const auto found = vectors.find(name);
    if (found != vectors.end()) glUniform4fv(found->second, 1, &value.x);
}

}  // namespace engine::gl
