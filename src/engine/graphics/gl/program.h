#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::gl {

/// A pair of files from content/shaders, which may `#include "name"` others. One that does not compile is
/// logged once, and draws nothing.
class Program {
public:
    struct Recipe {
        std::string vertex;
        std::string fragment;
        std::vector<std::string> macros;

        // clang-tidy 14 takes the zero that a defaulted comparison is weighed against for a pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Recipe&) const = default;
    };

    explicit Program(const Recipe& recipe);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;

    /// False when it is broken.
    bool Use() const;
    /// Sets a `vec4` of the program in use, if it has one of that name.
    void Set(std::string_view name, Vec4 value) const;
    /// Sets every `vec4` to what `valueOf` gives for its name.
    void SetAll(auto&& valueOf) const {
        for (const auto& [name, location] : vectors) {
            const Vec4 value = valueOf(name);
            glUniform4fv(location, 1, &value.x);
        }
    }

private:
    void FindUniforms();

    GLuint id = glCreateProgram();
    bool linked = false;
    std::map<std::string, GLint, std::less<>> vectors;
};

}  // namespace engine::gl
