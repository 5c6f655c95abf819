/*
 * Creates the OpenGL objects behind meshes and textures on first use, and refreshes them when
 * their data is marked stale. Bind and Of keep these objects in the gpu.resource of the mesh or
 * texture and clear its stale flag, so a call without changes uploads nothing. A render texture
 * also gets its framebuffers on first use. Everything here works on the bindings of the current
 * context, so the order of bind calls matters.
 */
#include "engine/render/gl/gl_objects.h"

namespace engine {

namespace {

template <class T>
std::size_t BytesOf(const std::vector<T>& list) {
    return list.size() * sizeof(T);
}

void Upload(const Mesh& mesh, GlMesh& gl) {
    const std::vector<Vec4> none;
    const auto uv = [&](std::size_t channel) -> auto& { return channel < mesh.uvs.size() ? mesh.uvs[channel] : none; };
    std::size_t size = BytesOf(mesh.vertices) + BytesOf(mesh.normals) + BytesOf(mesh.colors);
    for (std::size_t channel = 0; channel < Mesh::ShaderUvChannels; ++channel) size += BytesOf(uv(channel));

    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    std::size_t offset = 0;
    const auto add = [&](GLuint attribute, const auto& list) {
        // A list that does not cover every vertex is left out: its attribute reads one constant
        // value for the whole mesh, and the offset stays put for the next list.
        if (list.size() < mesh.vertices.size()) return glDisableVertexAttribArray(attribute);
        glBufferSubData(GL_ARRAY_BUFFER, offset, BytesOf(list), list.data());
        glVertexAttribPointer(attribute, sizeof list[0] / sizeof(float), GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
        glEnableVertexAttribArray(attribute);
        offset += BytesOf(list);
    };
    add(PositionAttribute, mesh.vertices);
    add(NormalAttribute, mesh.normals);
    add(ColorAttribute, mesh.colors);
    for (GLuint channel = 0; channel < Mesh::ShaderUvChannels; ++channel) add(UvAttribute + channel, uv(channel));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    size = offset = 0;
    for (const auto& indices : mesh.submeshes) size += BytesOf(indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    // The submeshes lie end to end in one buffer: after a first one of 6 indices, the second
    // starts at index 6.
    for (const auto& indices : mesh.submeshes) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, BytesOf(indices), indices.data());
        offset += BytesOf(indices);
    }
}

void AttachBuffer(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples, Int2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 asks for plain storage. Colour and depth must get the same count, or the
    // framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CreateFrames(const RenderTexture& texture, GlTexture& gl) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.frame.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.texture, 0);
    // New storage has undefined contents, so it is cleared in case something samples the texture
    // before a camera draws into it.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (texture.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl.multisampleFrame.emplace());
        AttachBuffer(gl.multisampleColor.emplace(), GL_COLOR_ATTACHMENT0, GL_RGBA8, texture.samples, texture.Size());
    }
    // The depth buffer joins the frame bound last: the multisampled one if there is one, otherwise
    // the texture's own.
    if (texture.depthBits > 0) {
        const GLenum format = texture.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        AttachBuffer(gl.depth.emplace(), GL_DEPTH_ATTACHMENT, format, texture.samples, texture.Size());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("The graphics driver cannot draw into {}x{} pixels", texture.Size().x, texture.Size().y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

}  // namespace

void GlMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu.resource) mesh.gpu.resource = std::make_shared<GlMesh>();
    auto& gl = *static_cast<GlMesh*>(mesh.gpu.resource.get());
    // The layout must be bound before Upload, because it records the attribute pointers and the
    // index buffer.
    glBindVertexArray(gl.layout);
    if (std::exchange(mesh.gpu.stale, false)) Upload(mesh, gl);
}

GlTexture& GlTexture::Of(const Texture& texture) {
    const bool isNew = !texture.gpu.resource;
    if (isNew) texture.gpu.resource = std::make_shared<GlTexture>();
    auto& gl = *static_cast<GlTexture*>(texture.gpu.resource.get());
    if (!std::exchange(texture.gpu.stale, false)) return gl;

    const Int2 size = texture.Size();
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    if (isNew) {
        const GLint filter = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // This storage can never be resized, so the size is fixed at first use, and later calls
        // only replace pixels.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) CreateFrames(*target, gl);
    }
    if (texture.bitmap.pixels.empty()) return gl;
    if (isNew) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.bitmap.pixels.data());
        return gl;
    }
    // GL then steps by whole bitmap rows while it reads a narrower part. The setting outlives this
    // call, so it goes back to 0 for other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    for (const Texture::Area& area : texture.changed) {
        // An area may reach past the edges: in a 64x64 texture, one from (-4, 10) to (8, 20)
        // becomes 8x10 pixels at (0, 10).
        const Int2 from = glm::max(area.min, Int2(0));
        const Int2 part = glm::min(area.max, size) - from;
        if (part.x <= 0 || part.y <= 0) continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, part.x, part.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.bitmap.At(from.x, from.y));
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return gl;
}

}  // namespace engine
