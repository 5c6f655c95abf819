/*
 * Paints a rounded surface in layers from back to front: shadow, lip, face, gloss and border. The
 * lip takes its height from the rectangle, while the shadow falls outside it. When used as a bar,
 * the panel is painted at the filled size so that its end stays round.
 */
#include "engine/ui/graphics/panel.h"

#include "engine/engine.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Panel::Describe(Archive& archive) {
    Graphic::Describe(archive);
    archive.Field("radius", radius);
    archive.Field("bottomColor", bottomColor);
    archive.Field("lip", lip);
    archive.Field("gloss", gloss);
    archive.Field("shadow", shadow);
    archive.Field("border", border);
    archive.Field("borderColor", borderColor);
    archive.Field("blur", blur);
}

Color Panel::LipColor() const {
    const Palette& palette = GetEngine().assets.GetPalette();
    for (const auto& [name, face] : palette) {
        // Compared as opaque, so that a fading face still finds its lip; the alpha is put back on
        // the result.
        const Color* named = face == color.WithAlpha(1) ? palette.Find(name + ".lip") : nullptr;
        if (named) return named->WithAlpha(color.a);
    }
    return color.Shaded(0.75f);
}

void Panel::PaintShape(Painter& painter, const Rect& rect) {
    constexpr float ShadowStrength = 0.2f;
    const Rect face{rect.min + Vec2(0, lip), rect.max};
    const float corner = std::min({radius, face.Size().x / 2, face.Size().y / 2});
    // Only the strip that shows below the face is painted: filling pixels is what costs on a software renderer.
    const auto underside = [&](float drop) {
        // The strip reaches two corners up behind the face, to show through at its round ends.
        // With a face from 10 to 100, corner 20 and drop 10, it spans 0 to 50.
        const Rect moved = face.Moved({0, -drop});
        return RoundedRect{{moved.min, {moved.max.x, std::min(moved.max.y, face.min.y + 2 * corner)}}, corner};
    };

    if (shadow > 0) painter.Fill(underside(lip + shadow), Color::Black().WithAlpha(ShadowStrength * color.a));
    if (lip > 0) painter.Fill(underside(lip), LipColor());
    painter.Fill({face, corner, 0, blur}, color, bottomColor.value_or(color));
    if (gloss > 0) {
        const Rect inner = face.Grown(-std::min(face.Size().y * 0.07f, 12.f));
        const float side = corner * 0.25f;
        const Rect shine{{inner.min.x + side, inner.At({0, 0.58f}).y}, {inner.max.x - side, inner.max.y}};
        painter.Fill({shine, corner * 0.75f}, Color::White().WithAlpha(gloss * color.a));
    }
    if (border > 0) painter.Fill({face, std::max(corner, border + 2), border}, borderColor);
}

void Panel::PaintBar(Painter& painter, const Rect& rect, const Rect& filled) {
    // The filled part keeps its round end; while it is shorter than its two corners it is cut off instead.
    const Vec2 smallest = glm::min(Vec2(2 * std::min({radius, rect.Size().x / 2, rect.Size().y / 2})), rect.Size());
    // With radius 20 in a bar 200 by 40, a fill 100 wide is painted as a panel of that width. One
    // 10 wide is painted 40 wide and cut at 10.
    const Rect shape{filled.min, glm::max(filled.max, filled.min + smallest)};
    if (shape == filled) return PaintShape(painter, shape);
    Graphic::PaintBar(painter, shape, filled);
}

}  // namespace engine
