/*
 * Paints a shape whole or partly filled, leaving the shape itself to subclasses through
 * PaintShape. A partial fill is made by clipping: the shape is painted in full and the clip hides
 * the rest, after which the painter's state is put back.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/engine.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Graphic::Describe(Archive& archive) {
    archive.Field("color", color);
    archive.Field("fillMethod", fillMethod);
    archive.Field("fillAmount", fillAmount);
    archive.Field("blocksInput", blocksInput);
}

void Graphic::SetColor(std::string_view name) {
    color = GetEngine().assets.GetColor(name);
}

void Graphic::Paint(Painter& painter) {
    const Rect rect = GetRect().LocalRect();
    const float amount = Clamp01(fillAmount);
    if (amount == 0 || color.a <= 0) return;
    if (amount == 1) return PaintShape(painter, rect);

    const Painter::State whole = painter.state;
    if (fillMethod == FillMethod::Radial) {
        // Two clipping lines make a wedge of at most half a turn.
        for (float from = 0; from < amount; from += 0.5f) {
            // An amount of 0.75 takes two passes, 0 to 0.5 and 0.5 to 0.75. In the first both
            // normals are (1, 0), which keeps the right half.
            const float first = from * 2 * Pi;
            const float last = std::min(amount, from + 0.5f) * 2 * Pi;
            painter.Clip(rect.Center(), {std::cos(first), -std::sin(first)});
            painter.Clip(rect.Center(), {-std::cos(last), std::sin(last)});
            PaintShape(painter, rect);
            // Without this the next wedge would also be cut by the clips of this one.
            painter.state = whole;
        }
    } else {
        const Vec2 reach = fillMethod == FillMethod::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
        PaintBar(painter, rect, {rect.min, rect.At(reach)});
        painter.state = whole;
    }
}

void Graphic::PaintBar(Painter& painter, const Rect& rect, const Rect& filled) {
    painter.Clip(filled.max, fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    PaintShape(painter, rect);
}

}  // namespace engine
