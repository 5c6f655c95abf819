#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Makes its node's rectangle answer taps. It dips while it is held, without touching the node's own scale.
class Button : public UiComponent {
public:
    void Describe(Archive& archive) override;
    void Prepare(Painter& painter) override;
    bool TakesClicks() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    /// Off: it still stops a finger, but does not answer.
    bool interactable = true;
    /// Draws everything below it grey while it is not interactable.
    bool greyWhenDisabled = false;
    float pressedScale = 0.94f;

    Event<> OnClick;
    /// Also while it is not interactable, for a button whose locked face still answers in its own way.
    Event<> OnAnyClick;

protected:
    void OnDisable() override { held = false; }

private:
    bool held = false;
    double releasedAt = -1;
};

}  // namespace engine
