/*
 * Shows a rewarded-video offer for one upgrade as a badge on that upgrade's card on the main
 * screen. The controller listens to the offer's model: availability puts up one of two badge
 * views, a change of the time left moves the ring, and activation, timeout or a change of location
 * takes the badge down. A tap travels the other way, from the view's event to a video and then
 * back to the model. OnLoad has to run before Construct, which uses the views found there.
 */
#include "boosters/boosters/free_upgrade_button.h"

#include "boosters/boosters/booster_model_container.h"
#include "colony/screens/main/main_screen_window_view.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"

namespace boosters {

void FreeUpgradeButtonView::OnLoad() {
    clickText = Find<Text>("label");
    offerFill = Find<Graphic>("ring");
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe([this] { OnButtonClick(); });
}

void FreeUpgradeButtonView::SetClickNumber(int clicks) {
    clickText->SetParameter("v", std::to_string(clicks));
}

void FreeUpgradeButtonView::SetOfferFill(float fill) {
    offerFill->fillAmount = std::clamp(fill, 0.f, 1.f);
}

void FreeUpgradeButtonController::UpgradeButtonData::Describe(Archive& archive) {
    archive.Field("upgrade", Upgrade);
    archive.Field("button", Button);
    archive.Field("isRightSided", IsRightSided);
}

void FreeUpgradeButtonController::OnLoad() {
    rightView = Find<FreeUpgradeButtonView>("rightView");
    leftView = Find<FreeUpgradeButtonView>("leftView");
}

void FreeUpgradeButtonController::Construct(BoosterModelContainer& boosters, CustomAdsService& adsService) {
    model = &boosters.FreeUpgradeModel();
    ads = &adsService;
    for (FreeUpgradeButtonView* view : {rightView, leftView}) {
        subscriptions += view->OnButtonClick.Subscribe([this] { tasks.Run(ActivateBooster()); });
    }
    // The ring is set to full here because a new offer may not have reported its time left yet.
    subscriptions += model->OnBecomeAvailable.Subscribe([this] {
        SetOnButton();
        SetFill(1);
    });
    subscriptions += model->OnActivate.Subscribe([this] { Hide(); });
    subscriptions += model->OnTimeOut.Subscribe([this](BaseBooster&) {
        SetFill(1);
        Hide();
    });
    // With 15 left of a duration of 60 the ring stands at 0.25. The floor of 0.001 keeps a zero
    // duration from dividing by zero, and the view clamps whatever comes out to 0..1.
    subscriptions += model->OnOfferDurationUpdate.Subscribe(
        [this](float left) { SetFill(left / std::max(model->OfferDuration(), 0.001f)); });
    subscriptions += model->OnLocationChange.Subscribe([this] {
        SetFill(1);
        Hide();
        ActivationCheck();
    });
}

// An offer that was already up before Construct subscribed raises no event here, so the model is
// asked once directly.
void FreeUpgradeButtonController::Start() {
    Hide();
    ActivationCheck();
}

void FreeUpgradeButtonController::ActivationCheck() {
    if (model->IsLoaded() && model->IsSelected() && !model->IsActive()) SetOnButton();
}

void FreeUpgradeButtonController::SetOnButton() {
    // A fresh offer may be tapped again, even when no card is found for it below.
    isClicked = false;
    const auto entry = std::find_if(upgrades.begin(), upgrades.end(),
                                    [this](const UpgradeButtonData& data) { return data.Upgrade == model->Upgrade(); });
    auto* screen = GetNode().TryGetInParents<MainScreenWindowView>();
    Node* card = entry == upgrades.end() || !screen ? nullptr : screen->GetNode().TryFind(entry->Button);
    // An upgrade without an entry, or a card that is not on the screen, leaves both badges as they
    // were.
    if (!card) return;
    FreeUpgradeButtonView& shown = entry->IsRightSided ? *rightView : *leftView;
    FreeUpgradeButtonView& other = entry->IsRightSided ? *leftView : *rightView;
    shown.GetNode().SetParent(*card, false);
    shown.SetActive(true);
    other.SetActive(false);
    for (FreeUpgradeButtonView* view : {rightView, leftView}) view->SetClickNumber(model->FreeClicksCount());
}

void FreeUpgradeButtonController::SetFill(float fill) {
    rightView->SetOfferFill(fill);
    leftView->SetOfferFill(fill);
}

void FreeUpgradeButtonController::Hide() {
    rightView->SetActive(false);
    leftView->SetActive(false);
}

Task<> FreeUpgradeButtonController::ActivateBooster() {
    // A second tap during the video ends here, so one offer plays one video at a time.
    if (isClicked || !ads->IsRewardedAvailable()) co_return;
    isClicked = true;
    // The offer must not run out while its video plays.
    model->PauseOffer(true);
    // Runs on every way out of the coroutine. It holds its own copy of the model pointer, so it
    // does not read the controller.
    const ScopeExit resume([model = model] { model->PauseOffer(false); });
    // After a watched video isClicked stays set until SetOnButton puts up the next offer. A video
    // not watched to its reward clears it, and the same badge can be tapped again.
    if (co_await ads->ShowRewardedAsync("free_upgrade")) {
        model->ActivateBooster();
    } else {
        isClicked = false;
    }
}

}  // namespace boosters
