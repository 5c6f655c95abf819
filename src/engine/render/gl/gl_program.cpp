/*
 * Builds a shader program from one source text that holds both stages, then feeds it values by
 * name. The constructor expands includes, compiles the text once for each stage, links the two and
 * records the active uniforms. Use walks that record and looks up each name in the given sources;
 * the uniform's type in the shader decides which map is searched and which call sets it.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/assets/assets.h"
#include "engine/base/guards.h"

namespace engine {

namespace {

std::string ReadSource(Assets& assets, const std::string& file, std::set<std::string>& included) {
    constexpr std::string_view Directive = "#include \"";
    std::string source;
    for (const std::string& line : Split(assets.Read("shaders/" + file), '\n')) {
        if (!line.starts_with(Directive)) {
            source.append(line).push_back('\n');
            continue;
        }
        const std::string name = line.substr(Directive.size(), line.rfind('"') - Directive.size());
        // The name enters the set before its file is read, so a shared include appears once, and
        // files that include each other do not recurse forever.
        if (included.insert(name).second) source += ReadSource(assets, "include/" + name, included);
    }
    return source;
}

void AddStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const ScopeExit release([&] { glDeleteShader(shader); });
    // The version line has to come first, so the caller's defines, which are part of the source,
    // follow it. Fragment shaders have no default float precision, hence the third part.
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           "precision highp float;\n", source.c_str()};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[512] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    if (!compiled) Fail("{}", Split(message, '\n').front());
    // An attached shader outlives its deletion on return: GL only flags it until the program
    // releases it.
    glAttachShader(program, shader);
}

template <class Map>
const typename Map::mapped_type* First(std::span<const ShaderValues* const> sources, Map ShaderValues::* map,
                                       const std::string& name) {
    // The earliest source that has the name wins, so overrides belong in front.
    for (const ShaderValues* source : sources) {
        if (const auto value = (source->*map).find(name); value != (source->*map).end()) return &value->second;
    }
    return nullptr;
}

}  // namespace

GlProgram::GlProgram(Assets& assets, const std::string& shader, const std::string& defines)
    : program(glCreateProgram()) {
    std::set<std::string> included;
    const std::string source = defines + ReadSource(assets, shader + ".glsl", included);
    Assets::Reading("shaders/" + shader + ".glsl", [&] {
        AddStage(program, GL_VERTEX_SHADER, source);
        AddStage(program, GL_FRAGMENT_SHADER, source);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        char message[512] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        if (!linked) Fail("{}", Split(message, '\n').front());
    });

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Only uniforms that survived linking are recorded; Use ignores values given under other
    // names.
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        uniforms.push_back({name, glGetUniformLocation(program, name), type});
    }
}

void GlProgram::Use(std::span<const ShaderValues* const> sources, const Texture& fallback) const {
    glUseProgram(program);
    GLint unit = 0;
    for (const auto& [name, location, type] : uniforms) {
        if (type == GL_SAMPLER_2D) {
            const auto* texture = First(sources, &ShaderValues::textures, name);
            // The unit must be active before Of runs, because an upload binds the texture to the
            // active unit. A null texture in an early source still hides later ones and gives the
            // fallback.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, GlTexture::Of(texture && *texture ? **texture : fallback).texture);
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            const Mat4* given = First(sources, &ShaderValues::matrices, name);
            const Mat4 matrix = given ? *given : Mat4(1);
            glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
        } else {
            const Vec4* given = First(sources, &ShaderValues::vectors, name);
            // A missing value is written as zero, because a program keeps its uniforms between
            // draws and would otherwise reuse the last one.
            const Vec4 value = given ? *given : Vec4(0);
            // Values are stored as four floats; the shorter types read only the leading ones.
            if (type == GL_FLOAT) glUniform1fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
        }
    }
}

}  // namespace engine
