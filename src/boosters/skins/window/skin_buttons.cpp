/*
 * Buttons of the skins window and the control that turns its preview model. Each button view finds
 * its children by path in OnLoad, passes the taps on to its own OnClick, and otherwise just shows
 * what its setters are given. The rotation control takes its speed from the drag, and Update lets
 * that speed run down once the finger is lifted.
 */
#include "boosters/skins/window/skin_buttons.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace boosters {

void BuyButtonView::OnLoad() {
    priceText = Find<Text>("price");
    // Passed by reference, so that a tap raises this view's own event with whoever has subscribed
    // by then, not a copy of it.
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe(std::ref(OnClick));
}

void BuyButtonView::SetPrice(const std::string& priceTerm) {
    if (priceTerm.empty())
        priceText->SetText("");
    else
        priceText->SetTerm(priceTerm);
}

void BuyForAdsButtonView::Describe(Archive& archive) {
    archive.Field("lockedSprite", lockedSprite);
    archive.Field("unlockedSprite", unlockedSprite);
}

void BuyForAdsButtonView::OnLoad() {
    active = Find("active");
    inactive = Find("inactive");
    buyForAdsImage = Find<Panel>("active");
    buyForAdsText = Find<Text>("active/cards");
    timerText = Find<Text>("inactive/timer");
    // The button sits on the active face, so it goes out of sight with it when EnableTimer swaps
    // the faces.
    subscriptions += Find<Button>("active")->OnClick.Subscribe(std::ref(OnClick));
}

void BuyForAdsButtonView::SetCardsCount(int count) {
    buyForAdsText->SetParameter("v", std::to_string(count));
}

void BuyForAdsButtonView::EnableTimer() {
    active->SetActive(false);
    inactive->SetActive(true);
}

void BuyForAdsButtonView::DisableTimer() {
    active->SetActive(true);
    inactive->SetActive(false);
}

std::string BuyForAdsButtonView::FormatTime(float seconds) {
    // Fractions are cut off and negative times count as zero. 125.9 seconds give 02:05, and so do
    // 3725, as the full hour is dropped.
    const auto whole = static_cast<long long>(std::max(seconds, 0.f));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void BuyForAdsButtonView::SetTime(float seconds) {
    timerText->SetText(FormatTime(seconds));
}

void BuyForAdsButtonView::SetButtonLock(bool isLocked) {
    // Changes the colour alone; the button stays subscribed and goes on raising OnClick.
    buyForAdsImage->SetColor(isLocked ? lockedSprite : unlockedSprite);
}

void BuyForGemsButtonView::OnLoad() {
    buyForGemsText = Find<Text>("cards");
    gemsPriceText = Find<Text>("price");
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe(std::ref(OnClick));
}

void BuyForGemsButtonView::SetCardsCount(int count) {
    buyForGemsText->SetParameter("v", std::to_string(count));
}

void BuyForGemsButtonView::SetGemsPrice(int price) {
    gemsPriceText->SetText(std::to_string(price));
}

void SkinsWindowModelRotateController::Describe(Archive& archive) {
    archive.Field("rotationSpeed", rotationSpeed);
    archive.Field("rotationDamping", rotationDamping);
}

void SkinsWindowModelRotateController::SetRotateObject(Node* target) {
    rotateObject = target ? Handle<Node>(*target) : Handle<Node>();
    // A newly shown model must not inherit the spin of the last one.
    rotationVelocity = 0;
}

void SkinsWindowModelRotateController::OnBeginDrag(const PointerEvent&) {
    dragged = true;
}

void SkinsWindowModelRotateController::OnDrag(const PointerEvent& event) {
    // Overwritten by each drag event, so the last movement before release sets the speed of the
    // spin.
    rotationVelocity = event.delta.x * rotationSpeed;
    Turn(-rotationVelocity);
}

void SkinsWindowModelRotateController::OnEndDrag(const PointerEvent&) {
    dragged = false;
}

void SkinsWindowModelRotateController::Update() {
    if (dragged || std::abs(rotationVelocity) < 0.001f) return;
    // At 5 degrees a step, a damping of 30 and a frame of 0.02 s, the speed drops by 0.6 to 4.4.
    // The floor of zero keeps a long frame from reversing the spin, and copysign restores the
    // direction that abs removed.
    const float slower = std::max(std::abs(rotationVelocity) - rotationDamping * DeltaTime(), 0.f);
    rotationVelocity = std::copysign(slower, rotationVelocity);
    Turn(-rotationVelocity);
}

void SkinsWindowModelRotateController::Turn(float degrees) const {
    // Multiplied on the right, the turn is about the model's own up axis, even if the model is
    // tilted.
    if (rotateObject) rotateObject->SetLocalRotation(rotateObject->LocalRotation() * AngleAxis(degrees, axis::Up));
}

}  // namespace boosters
