/*
 * Evaluates an evenly spaced list of colours, and paints a rectangle by evaluating it at the four
 * corners.
 */
#include "visual/painting/ui_gradient.h"

#include "engine/assets/archive.h"
#include "engine/ui/paint/painter.h"

namespace visual {

Color Gradient::Evaluate(float t) const {
    if (colors.empty()) return {};
    const std::size_t last = colors.size() - 1;
    // With 3 colours, 0.75 gives a place of 1.5, halfway between the second and the third.
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto below = static_cast<std::size_t>(place);
    // At the very end there is no next colour, so the last one is blended with itself.
    return Lerp(colors[below], colors[std::min(below + 1, last)], glm::fract(place));
}

void Gradient::Transfer(Archive& archive) {
    archive.Value(colors);
}

void UIGradient::Describe(Archive& archive) {
    Graphic::Describe(archive);
    archive.Field("gradient", gradient);
    archive.Field("direction", direction);
}

void UIGradient::PaintShape(Painter& painter, const Rect& rect) {
    const Vec2 along(std::sin(direction), std::cos(direction));
    const auto corner = [&](Vec2 uv) {
        // The position runs from -1 to 1 on both axes. With direction 0 the lower corners give -1,
        // which is clamped to the first colour, and the upper ones give 1, the last.
        return Painter::Vertex{rect.At(uv), uv, gradient.Evaluate(glm::dot(along, uv * 2.f - 1.f))};
    };
    const Painter::Vertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    painter.Fill(corners);
}

}  // namespace visual
