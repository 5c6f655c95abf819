/*
 * Polls the safe area every frame and, when it differs from `lastSafeArea`, turns its pixels into
 * anchors that are fractions of the screen.
 */
#include "core/fitting/safe_area.h"

#include "engine/engine.h"

namespace core {

namespace {

/// The simulated phone's safe area as fractions of its screen (left, bottom, width, height): upright, then on its side.
constexpr float NSA_iPhoneX[2][4] = {{0, 0.041871920f, 1, 0.90394092f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};

}  // namespace

void SafeArea::Describe(Archive& archive) {
    archive.Field("isRunInEditor", isRunInEditor);
    archive.Field("confirmXmin", confirmXmin);
    archive.Field("confirmXmax", confirmXmax);
    archive.Field("confirmYmin", confirmYmin);
    archive.Field("confirmYmax", confirmYmax);
}

Rect SafeArea::GetSafeArea() const {
    const Screen& screen = GetEngine().screen;
    if (!isRunInEditor && Sim == SimDevice::None) return screen.safeArea;
    const Vec2 size = screen.size;
    // `isRunInEditor` forces the upright row; otherwise the screen's shape decides, and a square
    // screen takes the row for a phone on its side.
    const auto [left, bottom, width, height] = NSA_iPhoneX[isRunInEditor || size.y > size.x ? 0 : 1];
    // Upright on 1000 by 2000 pixels, the area runs from about 84 to 1892 in height and over the
    // full width.
    return {Vec2(left, bottom) * size, Vec2(left + width, bottom + height) * size};
}

void SafeArea::Refresh() {
    if (const Rect area = GetSafeArea(); area != lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area) {
    lastSafeArea = area;
    const Vec2 screen = GetEngine().screen.size;
    RectTransform& panel = GetNode().GetRect();
    // The flags select rather than blend: an edge whose flag is off stays at the screen's own
    // edge, 0 here and 1 below.
    panel.anchorMin = glm::mix(Vec2(0), area.min / screen, glm::bvec2(confirmXmin, confirmYmin));
    panel.anchorMax = glm::mix(Vec2(1), area.max / screen, glm::bvec2(confirmXmax, confirmYmax));
}

}  // namespace core
