#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/shader_values.h"

namespace engine {

/// One shader, compiled for one set of keywords. Its file holds both stages, under `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`, and may `#include "file"` from shaders/include.
class GlProgram {
public:
    /// `defines` is put in front of the source. Throws with the compiler's message.
    GlProgram(Assets& assets, const std::string& shader, const std::string& defines);
    GlProgram(GlProgram&&) = delete;
    ~GlProgram() { glDeleteProgram(program); }

    /// Makes it current and gives each uniform the first value that `sources` have for it.
    void Use(std::span<const ShaderValues* const> sources, const Texture& fallback) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint program = 0;
    std::vector<Uniform> uniforms;
};

}  // namespace engine
