#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

class ToggleGroup;

/// A button that is on or off, and shows its node "on" or its node "off" accordingly, where it has them.
class Toggle : public Button {
public:
    void Describe(Archive& archive) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on, bool notify = true);
    /// Null leaves the group. A toggle joins the group of its parent node by itself.
    void SetGroup(ToggleGroup* newGroup);

    Event<bool> OnValueChanged;

protected:
    void OnLoad() override;

private:
    void Show() const;

    bool isOn = false;
    Handle<ToggleGroup> group;
    Subscription rivalry;
};

/// At most one of its toggles is on, and a tap does not switch that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    /// With the toggle that came on, and whether to notify.
    Event<Toggle*, bool> switchedOn;
};

}  // namespace engine
