#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A sprite or a texture, tinted by its colour.
class Image : public Graphic {
public:
    /// `Contain` shows all of it and `Cover` fills the rectangle, both in its own proportions. `Sliced` stretches only
    /// what lies inside `border`.
    enum class Scaling { Contain, Cover, Stretch, Sliced };

    void Describe(Archive& archive) override;

    const std::string& Sprite() const { return sprite; }
    /// A key such as "icons/apple", or empty for nothing. Throws if there is no such sprite.
    void SetSprite(const std::string& key);

    /// Shown in place of the sprite, such as a camera's render texture.
    std::shared_ptr<Texture> texture;
    Scaling scaling = Scaling::Contain;
    /// In the sprite's pixels, each drawn one reference unit large.
    float border = 0;

protected:
    void OnLoad() override { SetSprite(std::exchange(sprite, {})); }
    void PaintShape(Painter& painter, const Rect& rect) override;

private:
    std::string sprite;
};

}  // namespace engine
