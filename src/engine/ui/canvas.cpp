/*
 * Fits a canvas to the screen and lets groups and masks alter the painter's state. `BeforeLayout`
 * sets the scale and the rectangle together, so that reference units times scale cover the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Canvas::Describe(Archive& archive) {
    archive.Field("referenceSize", referenceSize);
    archive.Field("matchWidthOrHeight", matchWidthOrHeight);
    archive.Field("sortingOrder", sortingOrder);
    archive.Field("hidesWorld", hidesWorld);
}

float Canvas::ScaleFactor() const {
    // A 540 x 1200 screen against 1080 x 1920 gives 0.5 and 0.625: the smaller is used without a
    // match, and about 0.56 with a match of 0.5.
    const Vec2 ratio = Vec2(GetEngine().screen.size) / referenceSize;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

void Canvas::BeforeLayout() {
    const Vec2 screen = GetEngine().screen.size;
    const float scale = ScaleFactor();
    if (GetNode().LocalScale() != Vec3(scale)) GetNode().SetLocalScale(scale);
    // The size is in reference units: at scale 0.5 that screen is 1080 x 2400.
    GetRect().placement = Rect::Around(screen / 2.f, screen / scale);
}

void Canvas::OnEnable() {
    GetEngine().ui.Add(*this);
    GetRect().ForceLayout();
}

void Canvas::OnDisable() {
    GetEngine().ui.Remove(*this);
}

void CanvasGroup::Describe(Archive& archive) {
    archive.Field("alpha", alpha);
    archive.Field("interactable", interactable);
    archive.Field("blocksInput", blocksInput);
}

void CanvasGroup::Prepare(Painter& painter) {
    // Multiplied, so the fade already in the state still counts.
    painter.state.alpha *= Clamp01(alpha);
}

void Mask::Prepare(Painter& painter) {
    painter.Clip(GetRect().LocalRect());
}

}  // namespace engine
