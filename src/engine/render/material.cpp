/*
 * Loads materials from their files. `MaterialFile` takes the drawing state straight into a
 * `Material` but holds values, texture keys and keywords aside, until `Load` has checked the
 * shader and can resolve the textures through `Assets`.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

/// A number, a list of up to four, or a colour.
struct UniformValue {
    Vec4 value;

    void Transfer(Archive& archive) {
        if (archive.IsList()) {
            std::vector<float> numbers;
            archive.Value(numbers);
            // Fills up with zeros or cuts off: [1, 2] becomes (1, 2, 0, 0), and a fifth number is
            // dropped.
            numbers.resize(4);
            value = {numbers[0], numbers[1], numbers[2], numbers[3]};
        } else {
            Color color;
            archive.Value(color);
            value = color.ToVec4();
        }
    }
};

struct MaterialFile {
    Material material;
    OrderedMap<std::string, UniformValue> values;
    OrderedMap<std::string, std::string> textures;
    std::vector<std::string> keywords;

    void Describe(Archive& archive) {
        archive.Field("shader", material.shader);
        archive.Field("renderQueue", material.renderQueue);
        archive.Field("blend", material.blend);
        archive.Field("depthTest", material.depthTest);
        archive.Field("depthWrite", material.depthWrite);
        archive.Field("twoSided", material.twoSided);
        archive.Field("batching", material.batching);
        archive.Field("values", values);
        archive.Field("textures", textures);
        archive.Field("keywords", keywords);
    }
};

}  // namespace

std::shared_ptr<Material> Material::Load(Assets& assets, const std::string& key) {
    MaterialFile file;
    assets.Fill(key, file);
    Material& material = file.material;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole key stays:
    // "props/crate" and "crate" both give "crate".
    material.name = key.substr(key.rfind('/') + 1);
    // Checked now so that a wrong name fails with the material's key, not later when the renderer
    // first compiles the shader.
    if (!assets.Exists("shaders/" + material.shader + ".glsl")) Fail("{}.json: no shader \"{}\"", key, material.shader);
    for (const auto& [name, uniform] : file.values) material.Set(name, uniform.value);
    for (const auto& [name, texture] : file.textures) material.Set(name, assets.Get<Texture>(texture));
    material.keywords.insert(file.keywords.begin(), file.keywords.end());
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
