#pragma once

#include "engine/ui/ui_component.h"
#include "services/fwd.h"

namespace services {

/// A switch whose "checkMark" slides along its "background".
class CustomToggle : public UiComponent {
public:
    void Describe(Archive& archive) override;
    bool TakesClicks() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!isOn); }

    bool IsOn() const { return isOn; }
    /// Raises the event even if nothing changes.
    void SetIsOn(bool on);
    /// Only the looks.
    void SetValue(bool on);

    Event<bool> OnValueChanged;

protected:
    void OnLoad() override;
    void Start() override { SetIsOn(isOn); }

private:
    RectTransform* checkMark = nullptr;
    Image* background = nullptr;
    std::string enabledSprite;
    std::string disabledSprite;
    bool isOn = false;
};

/// Opens the links of its node's text in the browser.
class ClickableLink : public Component {
protected:
    void OnLoad() override;
};

/// Base of the two consent screens: a popup outside the window stack.
class ConsentView : public Component {
public:
    /// Each is a text of links, and may be empty.
    void SetPartners(const std::string& advertising, const std::string& analytics);

protected:
    void OnLoad() override;
    void OnEnable() override;

private:
    Node* frame = nullptr;
    Text* advertisementPartnersLinks = nullptr;
    Text* analyticsPartnersLinks = nullptr;
};

}  // namespace services
