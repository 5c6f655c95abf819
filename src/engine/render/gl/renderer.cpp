/*
 * Turns cameras, interface geometry and full-target copies into GL calls. `DrawCamera` sorts the
 * visible items and cuts them into runs of one material; `DrawMaterial` merges or instances each
 * run, and `DrawInstances` issues the draws. All of them share `builtIn`, so values such as the
 * target size and main texture must be set there before `Use`, which hands them to the program.
 * `AddInstance` fills `instances`, and `DrawInstances` empties it again.
 */
#include "engine/render/gl/renderer.h"

namespace engine {

namespace {

/// Up to here, moving a mesh's vertices on the processor costs less than a draw call of its own.
constexpr std::size_t MostMergedVertices = 1500;

void Enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// GL keeps the viewport when another frame is bound, so both are set together. Frame 0 is the
// window.
void DrawInto(GLuint frame, Int2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size.x, size.y);
}

// For a multisampled source, OpenGL ES demands equal rectangles on both sides, so `offset` must
// stay zero there. Afterwards the read and draw bindings may differ; `DrawInto` joins them again.
void CopyFrame(GLuint from, GLuint to, Int2 size, Int2 offset = {}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, offset.x, offset.y, offset.x + size.x, offset.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLenum BlendFactorOf(const Material& material, const std::string& name) {
    // In the order of `BlendFactor`.
    constexpr GLenum Factors[] = {GL_ZERO,
                                  GL_ONE,
                                  GL_DST_COLOR,
                                  GL_SRC_COLOR,
                                  GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA,
                                  GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA,
                                  GL_SRC_ALPHA_SATURATE,
                                  GL_ONE_MINUS_SRC_ALPHA};
    // The float is cut to an integer and clamped, so a number outside the table still picks an
    // entry: 5 gives GL_SRC_ALPHA and 12 gives the last, GL_ONE_MINUS_SRC_ALPHA.
    return Factors[std::clamp<int>(material.GetFloat(name), 0, std::size(Factors) - 1)];
}

/// How many at the front share the first `fields` of their key.
template <class Sorted>
std::size_t RunLength(std::span<Sorted> list, int fields) {
    // The list must not be empty, and must be sorted for equal keys to be neighbours. For the keys
    // {2000,0,1,0}, {2000,0,3,0} and {2000,2,1,0}, two fields give a run of 2 and four fields a
    // run of 1.
    const auto& first = list.front().key;
    const auto differs = [&](const Sorted& each) { return !std::equal(&first[0], &first[0] + fields, &each.key[0]); };
    return std::find_if(list.begin(), list.end(), differs) - list.begin();
}

}  // namespace

Renderer::Renderer(Assets& assets, const ShaderValues& globals)
    : assets(assets), globals(globals), white(Bitmap({1, 1}, {255, 255, 255, 255})) {
    // The interface is layered by the order of its batches alone. With the depth test off GL
    // writes no depth either.
    uiMaterial.blend = Material::Blend::Alpha;
    uiMaterial.depthTest = false;
    uiMaterial.twoSided = true;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // These constants are what a shader reads while an attribute's array is disabled, so a mesh
    // without normals, colours or uvs gets an upward normal, white and zeros.
    glVertexAttrib4f(NormalAttribute, 0, 1, 0, 0);
    glVertexAttrib4f(ColorAttribute, 1, 1, 1, 1);
    for (GLuint channel = 0; channel < Mesh::ShaderUvChannels; ++channel)
        glVertexAttrib4f(UvAttribute + channel, 0, 0, 0, 0);
}

// Earlier sources win: `builtIn` hides a value of the same name in the material, and the material
// hides a global one.
void Renderer::Use(const Material& material) {
    std::string defines;
    for (const auto* keywords : {&globals.keywords, &material.keywords}) {
        for (const std::string& keyword : *keywords) defines += "#define " + keyword + "\n";
    }
    const ShaderValues* const sources[] = {&builtIn, &material, &globals};
    // The key holds the defines and the shader name, so each combination is compiled once, at its
    // first use.
    programs.try_emplace(defines + material.shader, assets, material.shader, defines).first->second.Use(sources, white);

    Enable(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(material.depthWrite);
    Enable(GL_CULL_FACE, !material.twoSided);
    Enable(GL_BLEND, material.blend != Material::Blend::Opaque);
    if (material.blend == Material::Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The alpha factors zero and one, here and in the modes below, leave the target's alpha as it
    // was. `Alpha` above adds coverage instead: 0.5 over 0.5 gives 0.75.
    if (material.blend == Material::Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    if (material.blend == Material::Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    if (material.blend == Material::Blend::Factors) {
        glBlendFuncSeparate(BlendFactorOf(material, "_BlendSrc"), BlendFactorOf(material, "_BlendDst"), GL_ZERO,
                            GL_ONE);
    }
}

// Takes effect at the next `Use`. The texture set here hides the material's own "_MainTex"; null
// uncovers it again. Pass null after drawing, or later draws would still find a texture that may
// be gone.
void Renderer::SetMainTexture(const Texture* texture) {
    if (!texture) return void(builtIn.textures.erase("_MainTex"));
    // Lent for one draw: this pointer owns nothing.
    builtIn.Set("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<void>(), const_cast<Texture*>(texture)));
}

void Renderer::DrawCamera(const CameraView& camera, RenderTexture& target, std::span<const DrawItem> items,
                          const Material* skybox) {
    const GlTexture& gl = GlTexture::Of(target);
    DrawInto(gl.multisampleFrame ? *gl.multisampleFrame : *gl.frame, target.Size());
    if (camera.background) ClearColor(*camera.background);
    // Clearing depth obeys the depth mask, which the last material used may have switched off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    builtIn.Set("_ViewProjection", camera.projection * camera.view);
    builtIn.Set("_InverseViewProjection", glm::inverse(camera.projection * camera.view));
    builtIn.Set("_View", camera.view);
    builtIn.Set("_CameraPosition", camera.position);
    builtIn.Set("_TargetSize", Vec4(target.Size(), 0, 0));
    // Goes before the items: `Cover` leaves the depth buffer as cleared, so whatever follows is
    // drawn over the sky.
    if (skybox) Cover(*skybox);

    Sort(items, camera.layers);
    for (std::span<const Sorted> rest = sorted; !rest.empty();) {
        // Two fields are the queue and the material, so one run needs one call of `Use`.
        const std::size_t count = RunLength(rest, 2);
        DrawMaterial(rest.first(count));
        rest = rest.subspan(count);
    }
    // `DrawUi`, `Blit`, `ReadPixels` and `Present` work on the plain frame, so the samples are
    // resolved into it here. This overwrites what was there, so the interface has to follow the
    // last camera.
    if (gl.multisampleFrame) CopyFrame(*gl.multisampleFrame, *gl.frame, target.Size());
}

void Renderer::Sort(std::span<const DrawItem> items, LayerMask layers) {
    sorted.clear();
    ranks.clear();
    // A new thing gets the number of things seen so far, a known one keeps its rank. Material A
    // with mesh M gives 0 and 1, then material B gives 2. Materials and meshes share the
    // numbering, as only equality and order matter.
    const auto rank = [&](const void* thing) { return ranks.try_emplace(thing, ranks.size()).first->second; };
    for (const DrawItem& item : items) {
        // `DrawInstances` indexes the submeshes unchecked, so an item that names one past the end
        // is dropped here.
        if (!(layers & MaskOf(item.layer)) || item.submesh >= static_cast<int>(item.mesh->submeshes.size())) continue;
        sorted.push_back({{item.material->renderQueue, rank(item.material), rank(item.mesh), item.submesh}, &item});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
}

void Renderer::DrawMaterial(std::span<const Sorted> group) {
    const Material& material = *group.front().item->material;
    Use(material);
    merged.Clear();
    // If the whole group is one submesh of one mesh, it is a single draw already and merging would
    // gain nothing.
    const bool severalMeshes = RunLength(group, 4) < group.size();
    while (!group.empty()) {
        const auto same = group.first(RunLength(group, 4));
        group = group.subspan(same.size());
        const DrawItem& first = *same.front().item;
        // The limit counts the whole mesh, because `Append` copies all vertices even when it takes
        // one submesh. Five equal crates, a lamp and a chair, both small, become two draws: one
        // instanced, one merged.
        if (material.batching && severalMeshes && same.size() == 1 &&
            first.mesh->vertices.size() <= MostMergedVertices) {
            merged.Append(*first.mesh, first.matrix, first.tint, first.submesh);
            continue;
        }
        for (const Sorted& each : same) AddInstance(each.item->matrix, each.item->tint, each.item->custom);
        DrawInstances(*first.mesh, first.submesh);
    }
    if (merged.vertices.empty()) return;
    // Merged vertices already have their matrix and tint applied, so one neutral instance draws
    // them all, with `custom` at zero.
    AddInstance(Mat4(1), Color::White(), Vec4(0));
    DrawInstances(merged, 0);
}

void Renderer::AddInstance(const Mat4& matrix, Color tint, Vec4 custom) {
    // glm stores columns. Transposed, the first three rows hold the whole placement, and the
    // fourth, 0 0 0 1 for an affine matrix, need not be sent.
    const Mat4 rows = glm::transpose(matrix);
    instances.push_back({{rows[0], rows[1], rows[2]}, tint, custom});
}

void Renderer::DrawInstances(const Mesh& mesh, int submesh) {
    GlMesh::Bind(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
    // Reads an instance as consecutive Vec4s, one attribute each, so its size must stay a whole
    // number of them. The pointers refer to the buffer bound above; divisor 1 advances them per
    // instance instead of per vertex.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        glVertexAttribPointer(InstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              BufferOffset(i * sizeof(Vec4)));
        glVertexAttribDivisor(InstanceAttribute + i, 1);
        glEnableVertexAttribArray(InstanceAttribute + i);
    }

    // The submeshes lie end to end in the index buffer. With 6 and 9 indices, submesh 1 starts at
    // index 6, which is byte 24.
    std::size_t first = 0;
    for (int before = 0; before < submesh; ++before) first += mesh.submeshes[before].size();
    const std::size_t count = mesh.submeshes[submesh].size();
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(GLuint)),
                            instances.size());
    ++stats.drawCalls;
    stats.triangles += count / 3 * instances.size();
    instances.clear();
}

void Renderer::Cover(const Material& material) {
    Use(material);
    // Has to come after `Use`, which sets both states from the material.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    // No vertex data is bound, so the shader must place the three corners by their vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

void Renderer::DrawUi(const UiGeometry& geometry, RenderTexture& target) {
    using Vertex = UiGeometry::Vertex;
    DrawInto(*GlTexture::Of(target).frame, target.Size());
    builtIn.Set("_TargetSize", Vec4(target.Size(), 0, 0));

    glBindVertexArray(uiBuffers.layout);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, geometry.vertices.size() * sizeof(Vertex), geometry.vertices.data(), GL_STREAM_DRAW);
    // The index buffer binding belongs to the bound vertex array, so the layout must be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiBuffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.size() * sizeof(GLuint), geometry.indices.data(),
                 GL_STREAM_DRAW);
    const auto attribute = [](GLuint location, int size, GLenum type, std::size_t offset) {
        // Types other than float are normalised: a colour byte of 255 arrives as 1.0.
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        glEnableVertexAttribArray(location);
    };
    attribute(PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(UvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    std::size_t first = 0;
    // `end` is exclusive and counts from the start of all indices. Batches ending at 6 and 18 draw
    // 6 indices from 0, then 12 from 6.
    for (const auto& [texture, end] : geometry.batches) {
        SetMainTexture(texture);
        Use(uiMaterial);
        glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT, BufferOffset(first * sizeof(GLuint)));
        ++stats.drawCalls;
        first = end;
    }
    stats.triangles += first / 3;
    SetMainTexture(nullptr);
}

// `source` must not be the texture behind `target`: GL leaves reading a texture while drawing into
// it undefined.
void Renderer::Blit(const Texture* source, RenderTexture& target, const Material* material) {
    DrawInto(*GlTexture::Of(target).frame, target.Size());
    builtIn.Set("_TargetSize", Vec4(target.Size(), 0, 0));
    SetMainTexture(source);
    Cover(material ? *material : copyMaterial);
    SetMainTexture(nullptr);
}

void Renderer::Clear(RenderTexture& target, Color color) {
    DrawInto(*GlTexture::Of(target).frame, target.Size());
    ClearColor(color);
}

Bitmap Renderer::ReadPixels(const RenderTexture& source) {
    Bitmap bitmap(source.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, *GlTexture::Of(source).frame);
    // GL returns the bottom row first. At four bytes a pixel, rows need no padding under the
    // default alignment.
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Renderer::Present(const RenderTexture& frame, Int2 windowSize, Color bars) {
    DrawInto(0, windowSize);
    if (windowSize != frame.Size()) ClearColor(bars);
    // A window of 1280x720 and a frame of 1000x700 give the offset 140, 10. In a smaller window
    // the offset is negative and the edges are cut off.
    CopyFrame(*GlTexture::Of(frame).frame, 0, frame.Size(), (windowSize - frame.Size()) / 2);
}

}  // namespace engine
