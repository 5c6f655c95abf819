/*
 * Decides how the upgrade cards and the grow button look, and when a tap on the grow button
 * counts. Changes to the grow button's availability or cooldown end in ShowFace, which works out
 * the colour and the overlay from the current state. Update runs the cooldown down frame by frame.
 */
#include "colony/screens/main/main_screen_buttons.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void UpgradedButtonView::OnLoad() {
    button = &GetNode().Get<engine::Button>();
    upgradeIcon = Find<Image>("value/icon");
    valueText = Find<Text>("value/amount");
    background = Find<Panel>("price");
    costText = Find<Text>("price/amount");
    SetAvailability(false);
}

void UpgradedButtonView::SetAvailability(bool available) {
    isAvailable = available;
    upgradeIcon->color.a = available ? 1 : 0.6f;
    background->SetColor(available ? "green" : "grey");
}

void UpgradedButtonView::SetValues(std::string cost, std::string value, bool isFree) {
    costText->SetText(std::move(cost));
    valueText->SetParameter("v", std::move(value));
    // A free upgrade turns the card on at once; a priced one leaves the availability as it was.
    if (isFree) SetAvailability(true);
}

void GrowAntButtonView::OnLoad() {
    face = &GetNode().Get<Panel>();
    cooldownImage = Find<Graphic>("cooldown");
    costText = Find<Text>("cost/amount");
    stepText = Find<Text>("step");
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe([this] {
        if (IsReady()) OnButtonClick();
    });
    ShowFace();
}

void GrowAntButtonView::SetAvailability(bool available) {
    isAvailable = available;
    ShowFace();
}

void GrowAntButtonView::SetValues(std::string cost, std::string step) {
    costText->SetText(std::move(cost));
    stepText->SetText(std::move(step));
}

void GrowAntButtonView::StartCooldown() {
    // Keeps the length this run began with, so that a SetCooldown in the middle does not make the
    // overlay jump.
    total = cooldown;
    SetRemaining(total);
}

void GrowAntButtonView::Update() {
    if (IsOnCooldown()) SetRemaining(remaining - DeltaTime());
}

void GrowAntButtonView::SetRemaining(float seconds) {
    remaining = seconds;
    ShowFace();
}

void GrowAntButtonView::ShowFace() {
    face->SetColor(IsReady() ? "blue" : "grey");
    // With a total of 2 and 0.5 remaining the overlay stands at 0.75. The division runs only
    // during a cooldown, when total is above zero.
    cooldownImage->fillAmount = IsOnCooldown() ? 1 - remaining / total : 0;
}

}  // namespace colony
