/*
 * Compares the box around a node's children with the node's own frame, and derives from the two a
 * scale between 0 and 1.
 */
#include "core/fitting/ui_content_scaler.h"

#include "engine/engine.h"

namespace core {

void UIContentScaler::Describe(Archive& archive) {
    archive.Field("contentScaleType", contentScaleType);
    archive.Field("downScaleExtraValue", downScaleExtraValue);
    archive.Field("scaleOnStart", scaleOnStart);
}

Rect UIContentScaler::CalculateBounds(const Node& panel) {
    // Starting from a box of size 1 keeps the bounds from being empty, so a panel without children
    // causes no division by zero later.
    Rect bounds = Rect::Around(panel.Position(), Vec2(1));
    for (const auto& child : panel.Children()) {
        // Only direct children count; what sticks out of them further down is not measured.
        const Rect box = Rect::Around(child->Position(), child->GetRect().Size() * Vec2(child->WorldScale()));
        bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
    return bounds;
}

float UIContentScaler::GetScaleValue() const {
    const Node& panel = GetNode();
    panel.GetRect().ForceLayout();
    const Vec2 scale = panel.WorldScale();
    Vec2 size = panel.GetRect().Size();
    if (size.x == 0 || size.y == 0) size = scale * Vec2(GetEngine().screen.size);

    const Rect content = CalculateBounds(panel);
    const Rect frame = Rect::Around(panel.Position(), size * scale);
    // Room for 800 where 1000 is needed gives 0.8, less the margin of 0.05: 0.75. An exact fit
    // still gives 0.95.
    const auto fit = [&](float room, float needed) { return Clamp01(room / needed - downScaleExtraValue); };
    // The enum's values index the vector: 0 is x and 1 is y, so they must not be renumbered.
    const int along = static_cast<int>(contentScaleType);
    float value = fit(frame.Size()[along], content.Size()[along]);
    // Content can be small enough and yet stick out at the top, which the comparison of sizes
    // misses.
    if (content.max.y > frame.max.y) value = std::min(value, fit(frame.max.y, content.max.y));
    // At or below the screen's bottom edge the ratio is zero or negative, and would shrink the panel to nothing.
    if (content.min.y < frame.min.y && content.min.y > 0) value = std::min(value, fit(frame.min.y, content.min.y));
    return value;
}

}  // namespace core
