/*
 * Tracks a press and draws the dip and the spring back from it. The pointer handlers only record
 * state; `Prepare` derives the scale from it and the unscaled clock.
 */
#include "engine/ui/controls/button.h"

#include "engine/engine.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Button::Describe(Archive& archive) {
    archive.Field("interactable", interactable);
    archive.Field("greyWhenDisabled", greyWhenDisabled);
    archive.Field("pressedScale", pressedScale);
}

void Button::Prepare(Painter& painter) {
    constexpr float SpringTime = 0.16f;
    painter.state.greyed |= greyWhenDisabled && !interactable;
    // `releasedAt` starts at -1, over `SpringTime` ago, so an untouched button is at rest.
    const float sprung = held ? 0 : static_cast<float>(GetEngine().time.unscaledNow - releasedAt) / SpringTime;
    if (sprung >= 1) return;
    const float scale = LerpUnclamped(pressedScale, 1.f, Eased(Ease::OutBack, sprung));
    // The shift keeps the centre in place: a centre at 100 scaled by 0.94 lands on 94, plus 6.
    painter.Transform(Compose({GetRect().LocalRect().Center() * (1 - scale), 0}, {}, Vec3(scale)));
}

void Button::OnPointerDown(const PointerEvent&) {
    held = interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(held, false)) releasedAt = GetEngine().time.unscaledNow;
}

void Button::OnPointerClick(const PointerEvent&) {
    OnAnyClick();
    if (interactable) OnClick();
}

}  // namespace engine
