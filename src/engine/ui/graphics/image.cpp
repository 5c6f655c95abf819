/*
 * Draws a texture or an atlas sprite in a rectangle, by one of four scalings. The size of the
 * source against the rectangle gives the scale, which decides both how wide a version the atlas is
 * asked for and which part lands where.
 */
#include "engine/ui/graphics/image.h"

#include "engine/engine.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Image::Describe(Archive& archive) {
    Graphic::Describe(archive);
    archive.Field("sprite", sprite);
    archive.Field("scaling", scaling);
    archive.Field("border", border);
}

void Image::SetSprite(const std::string& key) {
    // OnLoad empties the field before calling this, so a loaded key still reaches the check below.
    if (key == sprite) return;
    if (!key.empty() && !GetEngine().assets.Exists(key + ".png")) GetNode().Reject("names the unknown sprite " + key);
    sprite = key;
}

void Image::PaintShape(Painter& painter, const Rect& rect) {
    if ((!texture && sprite.empty()) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const Vec2 native = texture ? Vec2(texture->Size()) : painter.atlas.SpriteSize(sprite);
    const Vec2 ratio = rect.Size() / native;
    const float scale = scaling == Scaling::Contain  ? std::min(ratio.x, ratio.y)
                        : scaling == Scaling::Sliced ? 1
                                                     : std::max(ratio.x, ratio.y);
    AtlasRegion region = texture ? AtlasRegion{texture.get(), {{0, 0}, {1, 1}}}
                                 : painter.atlas.Sprite(sprite, native.x * scale * painter.pixelsPerUnit);

    if (scaling == Scaling::Sliced)
        return painter.DrawSliced(region, rect, border / native, Vec2(border), color, color);
    // A 100 by 50 picture in a 100 by 100 rectangle has ratio (1, 2) and scale 2, so the middle
    // half of its width is shown.
    if (scaling == Scaling::Cover) region.uv = Rect::Around(region.uv.Center(), region.uv.Size() * ratio / scale);
    painter.Draw(region, scaling == Scaling::Contain ? Rect::Around(rect.Center(), native * scale) : rect, color);
}

}  // namespace engine
