#pragma once

#include "engine/render/shader_values.h"

namespace engine {

/// What the new colour or the one already there is multiplied by before the two are added.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};

/// A shader with its values and drawing state. Whatever shares a material is drawn together, so tint an object through
/// its renderer instead of copying one.
class Material : public ShaderValues {
public:
    static constexpr int OpaqueQueue = 2000;

    /// For `Alpha` and `Additive` a shader writes premultiplied colour. `Factors` takes a `BlendFactor` from each of
    /// the values "_BlendSrc" and "_BlendDst".
    enum class Blend { Opaque, Alpha, Additive, Multiply, Factors };

    explicit Material(std::string shader = "lit") : shader(std::move(shader)) {}
    /// Reads "<key>.json": the fields below, "values" (numbers, lists or colours), "textures" and "keywords".
    static std::shared_ptr<Material> Load(Assets& assets, const std::string& key);

    /// Of its file, without the folder.
    std::string name;
    /// Names "shaders/<shader>.glsl".
    std::string shader;
    /// Lower queues are drawn first.
    int renderQueue = OpaqueQueue;
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool twoSided = false;
    /// Lets small meshes that each occur once be merged into one draw. Only for shaders that need no object space.
    bool batching = false;
};

}  // namespace engine
