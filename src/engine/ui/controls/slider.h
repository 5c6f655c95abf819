#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// A value between two ends, shown by how far the graphic of its node "fill" is filled, and by the place of its node
/// "handle" if it has one. Mostly a progress bar: only an interactable one follows the finger.
class Slider : public UiComponent {
public:
    void Describe(Archive& archive) override;
    void ArrangeChildren() override;
    bool TakesClicks() const override { return interactable; }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// Keeps it between the ends.
    void SetValue(float newValue);

    float minValue = 0;
    float maxValue = 1;
    bool interactable = false;

    Event<float> OnValueChanged;

protected:
    void OnLoad() override;

private:
    float value = 0;
    Graphic* fill = nullptr;
    Node* handle = nullptr;
};

}  // namespace engine
