/*
 * Turns presses and drags into a value between two ends and shows it: input goes through SetValue,
 * which stores and announces it, and ArrangeChildren later copies it to the fill and the handle.
 */
#include "engine/ui/controls/slider.h"

#include "engine/assets/archive.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

void Slider::Describe(Archive& archive) {
    archive.Field("minValue", minValue);
    archive.Field("maxValue", maxValue);
    archive.Field("value", value);
    archive.Field("interactable", interactable);
}

void Slider::OnLoad() {
    fill = Find<Graphic>("fill");
    handle = GetNode().TryFind("handle");
}

void Slider::ArrangeChildren() {
    fill->fillAmount = InverseLerp(minValue, maxValue, value);
    if (handle) handle->GetRect().anchorMin.x = handle->GetRect().anchorMax.x = fill->fillAmount;
}

void Slider::SetValue(float newValue) {
    // Also catches NaN: it fails the comparison and becomes minValue.
    newValue = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    // The value is stored before listeners run.
    if (std::exchange(value, newValue) != newValue) OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetRect().LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, ToLocal(event.position).x)));
}

}  // namespace engine
