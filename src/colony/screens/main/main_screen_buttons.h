#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// The card of one upgrade: what its next level gives, and its price on green or grey.
class UpgradedButtonView : public Component {
public:
    engine::Button& Button() const { return *button; }
    bool IsAvailable() const { return isAvailable; }
    void SetAvailability(bool available);
    void SetValues(std::string cost, std::string value, bool isFree);

protected:
    void OnLoad() override;

private:
    engine::Button* button = nullptr;
    Image* upgradeIcon = nullptr;
    Panel* background = nullptr;
    Text* costText = nullptr;
    Text* valueText = nullptr;
    bool isAvailable = false;
};

/// The button that grows an ant. It is grey, and deaf, while the refill is short and while it cools down after a tap.
class GrowAntButtonView : public Component {
public:
    void SetAvailability(bool available);
    void SetValues(std::string cost, std::string step);
    void SetCooldown(float seconds) { cooldown = seconds; }
    void StartCooldown();
    bool IsReady() const { return isAvailable && !IsOnCooldown(); }

    Event<> OnButtonClick;

protected:
    void OnLoad() override;
    /// Leaving the screen ends the cooldown.
    void OnDisable() override { SetRemaining(0); }

private:
    void Update() override;
    bool IsOnCooldown() const { return remaining > 0; }
    void SetRemaining(float seconds);
    void ShowFace();

    Panel* face = nullptr;
    Graphic* cooldownImage = nullptr;
    Text* costText = nullptr;
    Text* stepText = nullptr;
    bool isAvailable = false;
    float cooldown = 0;
    /// Of the cooldown that is running.
    float total = 0;
    float remaining = 0;
};

}  // namespace colony
