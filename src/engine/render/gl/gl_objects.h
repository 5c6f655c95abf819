#pragma once

#include <GLES3/gl3.h>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// Owns one OpenGL name.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name); }
    GlName(GlName&&) = delete;
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The attribute locations of shaders/include/common.glsl.
enum Attribute : GLuint { PositionAttribute, NormalAttribute, ColorAttribute, UvAttribute, InstanceAttribute = 7 };

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

struct GlMesh {
    /// Uploads the mesh if it is new or has changed, and binds it.
    static void Bind(const Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

struct GlTexture {
    /// Uploads the texture if it is new or has changed. That may rebind the active texture unit and the framebuffer.
    static GlTexture& Of(const Texture& texture);

    GlTextureName texture;
    /// For a render texture: its own pixels, and where cameras draw first if it is anti-aliased.
    std::optional<GlFramebuffer> frame;
    std::optional<GlFramebuffer> multisampleFrame;
    std::optional<GlRenderbuffer> multisampleColor;
    std::optional<GlRenderbuffer> depth;
};

}  // namespace engine
