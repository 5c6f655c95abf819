/*
 * Keeps an on/off state and lets toggles of one group exclude each other: the one that comes on
 * raises the group's event, and the others switch themselves off in answer.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/assets/archive.h"

namespace engine {

void Toggle::Describe(Archive& archive) {
    Button::Describe(archive);
    archive.Field("isOn", isOn);
}

void Toggle::OnLoad() {
    SetGroup(GetNode().Parent()->TryGet<ToggleGroup>());
    Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (interactable && !(isOn && group)) SetOn(!isOn);
    Button::OnPointerClick(event);
}

void Toggle::SetOn(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    Show();
    if (on && group) group->switchedOn(this, notify);
    if (notify) OnValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    // Dropped first, so that the old group no longer reaches this toggle.
    rivalry.Reset();
    if (!group) return;
    rivalry = group->switchedOn.Subscribe([this](Toggle* chosen, bool notify) {
        // Switching off does not raise switchedOn, so the answers end here.
        if (chosen != this) SetOn(false, notify);
    });
}

void Toggle::Show() const {
    if (Node* on = GetNode().TryFind("on")) on->SetActive(isOn);
    if (Node* off = GetNode().TryFind("off")) off->SetActive(!isOn);
}

}  // namespace engine
