/*
 * Scrolls content by changing its anchored position. A drag places the content directly, while
 * `LateUpdate` measures its speed; once released, `Coast` carries that speed on and pulls the
 * content back inside its ends. `Along` and `MoveTo` hold the sign rule that makes offsets grow
 * downwards or to the right.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/engine.h"

namespace engine {

namespace {

constexpr float WheelStep = 160;
/// Beyond an end the content follows the finger by this fraction.
constexpr float Stretch = 0.35f;
// Rates of decay, a second.
constexpr float Friction = 2.5f;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 25;

}  // namespace

void ScrollView::Describe(Archive& archive) {
    archive.Field("horizontal", horizontal);
    archive.Field("interactable", interactable);
}

float ScrollView::Offset() const {
    return Along(content->anchoredPosition);
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, so it cannot be scrolled.
    return std::max(0.f, content->Size()[horizontal ? 0 : 1] - ViewLength());
}

void ScrollView::MoveTo(float offset) const {
    content->anchoredPosition[horizontal ? 0 : 1] = horizontal ? -offset : offset;
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

float ScrollView::OffsetOf(RectTransform& item) {
    // The rectangle read next must be up to date, even for an item just added.
    item.ForceLayout();
    const Vec2 fromMiddle = ToLocal(item.ScreenRect().Center()) - GetRect().LocalRect().Center();
    // An item 200 below the middle has y = -200, so the offset grows by 200.
    return std::clamp(Offset() - Along(fromMiddle), 0.f, MaxOffset());
}

float ScrollView::OffsetOfTop(RectTransform& item, float margin) {
    item.ForceLayout();
    const float below = GetRect().LocalRect().max.y - ToLocal(item.ScreenRect().max).y;
    return std::clamp(Offset() + below - margin, 0.f, MaxOffset());
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal goes to a vertical view.
    return interactable && horizontal == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    dragStart = lastOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // `OnDisable` may have ended the drag while the finger was still down.
    if (!dragging) return;
    // Measured from the press, not summed up by frame, so a finger that returns brings the content
    // back with it.
    const float pulled = dragStart + Along(ToLocal(event.position) - ToLocal(event.pressPosition));
    // With an end at 500, a pull to 600 shows 535.
    MoveTo(Lerp(std::clamp(pulled, 0.f, MaxOffset()), pulled, Stretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (interactable) SetOffset(Offset() - event.wheel * WheelStep);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = GetEngine().time.unscaledDelta;
    // A frame without time would divide by zero below.
    if (seconds <= 0) return;
    if (!dragging) return Coast(seconds);
    const float moved = Offset() - std::exchange(lastOffset, Offset());
    // Smooths out uneven frames: at 60 a second about 66% of the old speed is kept.
    velocity = Lerp(moved / seconds, velocity, std::exp(-VelocitySmoothing * seconds));
}

void ScrollView::Coast(float seconds) {
    constexpr float Slowest = 10;
    const float moved = Offset() + velocity * seconds;
    const float inside = std::clamp(moved, 0.f, MaxOffset());
    const bool settled = std::abs(moved - inside) < 0.5f;
    // Beyond an end the speed decays at 28 a second instead of 2.5, so a throw soon yields to the
    // spring.
    velocity *= std::exp(-(settled ? Friction : 2 * SpringBack) * seconds);
    if (std::abs(velocity) < Slowest) StopMovement();
    // Within half a unit of the range it lands exactly; farther out the excess shrinks by the same
    // fraction for equal times.
    MoveTo(settled ? inside : Lerp(inside, moved, std::exp(-SpringBack * seconds)));
}

}  // namespace engine
