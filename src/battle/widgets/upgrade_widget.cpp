/*
 * Runs the three upgrade buttons for ants, power and health, and the timed offer of free levels
 * that each can carry. An update takes two steps: the model configures a button with fresh data
 * and a purchase command, then the refresh service picks the state that draws it and answers its
 * clicks. Upgrade events redraw one button, while a currency change redraws all three, since it
 * can alter what the player can afford. An accepted offer goes through a rewarded video before its
 * levels are granted, and an expired one leads back to an ordinary redraw.
 */
#include "battle/widgets/upgrade_widget.h"

#include "battle/flow/battle_main_event_manager.h"
#include "battle/powerups/battle_booster_models.h"
#include "core/flow/app_events_broadcaster.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"

namespace battle {

namespace {

/// "FREE x 2".
std::string FreeLabel(const Engine& engine, int clicks) {
    return fmt::format("{} x {}", engine.localization.Translate("FREE_3"), clicks);
}

void DrawLevel(UpgradeButton& button) {
    button.UpdateLevelLabel(fmt::format("{}", button.UpgradeUIData().level));
}

// The state for a level that can be had now, for sugar or for a free click. It is the one state
// here whose click runs the purchase command.
class UpgradeButtonAvailableState final : public UpgradeButtonState {
public:
    using UpgradeButtonState::UpgradeButtonState;

    void ActivateState() override {
        const UpgradeButtonUIData& data = button.UpgradeUIData();
        button.SetButtonState(UpgradeButtonStates::Available);
        // Free clicks replace the price in the label: with 2 left the button shows the free text
        // and "x 2", with 0 the price.
        if (data.freeClicks > 0) {
            button.UpdatePriceLabel(FreeLabel(button.GetEngine(), data.freeClicks), true);
        } else {
            button.UpdatePriceLabel(data.price.ToLine(), false);
        }
        DrawLevel(button);
    }
    void ButtonClick() override {
        // A button without a command ignores the click.
        if (ICommand* purchase = button.UpgradePurchase()) purchase->Execute();
    }
};

// The state for a level the player cannot afford yet. The price stays readable and clicks are
// ignored until a refresh puts another state in place.
class UpgradeButtonUnavailableState final : public UpgradeButtonState {
public:
    using UpgradeButtonState::UpgradeButtonState;

    void ActivateState() override {
        const UpgradeButtonUIData& data = button.UpgradeUIData();
        button.SetButtonState(UpgradeButtonStates::Unavailable);
        button.UpdatePriceLabel(data.price.ToLine(), data.freeClicks > 0);
        DrawLevel(button);
    }
    void ButtonClick() override {}
};

// The state for an upgrade that can go no further. It sets no price label, because
// `SetButtonState` hides the price box for it.
class UpgradeButtonMaxState final : public UpgradeButtonState {
public:
    using UpgradeButtonState::UpgradeButtonState;

    void ActivateState() override {
        DrawLevel(button);
        button.SetButtonState(UpgradeButtonStates::Max);
        // Free levels past the maximum are never given, so their video is no longer offered.
        button.HideFreeUpgradeOffer();
    }
    void ButtonClick() override {}
};

class UpgradeButtonFreeState final : public UpgradeButtonState {
public:
    using UpgradeButtonState::UpgradeButtonState;

    void ActivateState() override {
        button.SetButtonState(UpgradeButtonStates::Free);
        DrawLevel(button);
    }
    void ButtonClick() override {}
};

}  // namespace

void FreeUpgradeOfferButton::OnLoad() {
    offerButton = &GetNode().Get<Button>();
    progress = Find<Graphic>("progress");
    offerText = Find<Text>("offerText");
    subscriptions += offerButton->OnClick.Subscribe([this] { FreeOfferClick(); });
}

// Separate from `OnLoad` because the broadcaster is handed in from outside; until this is called,
// a focus change does not reach the countdown.
void FreeUpgradeOfferButton::Construct(AppEventsBroadcaster& eventsBroadcaster) {
    subscriptions += eventsBroadcaster.ApplicationFocus.Subscribe([this](bool hasFocus) { CheckTimer(hasFocus); });
}

// Starts the offer from full, also when one is already running. `duration` stays fixed as the
// measure of the whole bar, while `timer` is what is left of it.
void FreeUpgradeOfferButton::AnimateProgress(float seconds, int offer) {
    duration = seconds;
    SetActive(true);
    offerText->SetText(FreeLabel(GetEngine(), offer));
    timer = duration;
    StartCountdown();
}

void FreeUpgradeOfferButton::Hide() {
    myCountdown.Cancel();
    // Zero marks that no offer is running: without it, `CheckTimer` would restart the countdown of
    // a hidden offer when the focus returns.
    timer = 0;
    SetActive(false);
}

void FreeUpgradeOfferButton::CheckTimer(bool hasFocus) {
    // Continues from what is left; the time away is not counted, as the offer is not saved either.
    if (hasFocus && timer > 0) StartCountdown();
}

void FreeUpgradeOfferButton::StartCountdown() {
    // Focus can return while the countdown still runs. Two of them would both take from `timer`,
    // and the offer would end in half its time.
    myCountdown.Cancel();
    myCountdown = tasks.Run(Countdown());
}

// Takes one frame's time off per pass. The check stands before the subtraction, so the frame that
// uses up the time still draws an empty bar, and the timeout is raised on the next pass. With a
// duration of 10 and 4 left, a frame of 0.5 leaves 3.5 and a fill of 0.35.
Task<> FreeUpgradeOfferButton::Countdown() {
    while (true) {
        if (timer <= 0) {
            OnOfferTimeOut();
            co_return;
        }
        timer -= DeltaTime();
        // The last frame usually overshoots zero, so the fill is clamped; a duration of 0 gives an
        // empty bar and avoids the division.
        progress->fillAmount = duration > 0 ? std::max(timer, 0.0f) / duration : 0;
        co_await tasks.NextFrame();
    }
}

void UpgradeButton::ToggleImageData::Describe(Archive& archive) {
    archive.Field("active", active);
    archive.Field("inactive", inactive);
}

void UpgradeButton::Describe(Archive& archive) {
    archive.Field("borderToggleData", borderToggleData);
    archive.Field("priceToggleData", priceToggleData);
}

void UpgradeButton::OnLoad() {
    button = &GetNode().Get<Button>();
    freeOffer = Find<FreeUpgradeOfferButton>("freeOffer");
    borderImage = Find<Graphic>("border");
    priceBox = Find("priceBox");
    maxBox = Find("maxBox");
    priceImage = &priceBox->Get<Graphic>();
    priceIcon = Find("priceBox/icon");
    priceText = Find<Text>("priceBox/price");
    priceFreeText = Find<Text>("priceBox/free");
    levelLabel = Find<Text>("level");
    // The click goes to whichever state is current, so this subscription outlives every change of
    // state. Before the first refresh there is no state and the click is dropped.
    subscriptions += button->OnClick.Subscribe([this] {
        if (activeState) activeState->ButtonClick();
    });
    subscriptions += freeOffer->OnFreeOfferClick.Subscribe([this] { ActivateFreeOffer(); });
    subscriptions += freeOffer->OnOfferTimeOut.Subscribe([this] { OfferTimeOut(); });
}

// Stores the data and takes over the command, but draws nothing: the button keeps its old look
// until `RefreshButton` gives it a new state.
void UpgradeButton::Configure(UpgradeButtonUIData buttonUIData, std::unique_ptr<ICommand> purchaseCommand) {
    upgradeUIData = buttonUIData;
    purchase = std::move(purchaseCommand);
}

// Sets the look alone, without touching `activeState`. The price box and the "maxed" box never
// show together, and `Free` shows neither; `Available` and `Free` share the active colours.
void UpgradeButton::SetButtonState(UpgradeButtonStates state) {
    priceBox->SetActive(state == UpgradeButtonStates::Available || state == UpgradeButtonStates::Unavailable);
    maxBox->SetActive(state == UpgradeButtonStates::Max);
    UpdateButton(state == UpgradeButtonStates::Available || state == UpgradeButtonStates::Free);
}

void UpgradeButton::UpdateButton(bool isAvailable) {
    borderImage->SetColor(borderToggleData.GetState(isAvailable));
    priceImage->SetColor(priceToggleData.GetState(isAvailable));
}

void UpgradeButton::UpdatePriceLabel(const std::string& text, bool isFree) {
    // The price box fits itself to the text that shows at the next layout. Free levels cost no sugar.
    priceIcon->SetActive(!isFree);
    // Exactly one of the two texts is on after this, and the new text goes to that one.
    priceText->GetNode().SetActive(!isFree);
    priceFreeText->GetNode().SetActive(isFree);
    (isFree ? priceFreeText : priceText)->SetText(text);
}

void UpgradeButton::UpdateLevelLabel(const std::string& text) {
    // The label's own text stays in place, and the level is filled in as its "v" parameter.
    levelLabel->SetParameter("v", text);
}

// The new state draws itself at once from the button's data, so `Configure` has to come first and
// `state` must not be null.
void UpgradeButton::ChangeButtonState(std::unique_ptr<UpgradeButtonState> state) {
    activeState = std::move(state);
    activeState->ActivateState();
}

// Lights the button up for as long as the offer stands. Only the look changes: the price label and
// the answer to a click still belong to the current state, until the next refresh.
void UpgradeButton::ShowFreeUpgradeOffer(float duration, int offer) {
    freeOffer->AnimateProgress(duration, offer);
    SetButtonState(UpgradeButtonStates::Available);
}

// The listeners hear of the choice first, then the offer goes, whether or not the video is later
// watched to its end.
void UpgradeButton::ActivateFreeOffer() {
    OnOfferActivated();
    HideFreeUpgradeOffer();
}

// Hidden before the event is raised, so that the redraw it sets off in the controller finds the
// offer gone and puts back the look that fits the player's sugar.
void UpgradeButton::OfferTimeOut() {
    HideFreeUpgradeOffer();
    OnOfferTimeOut();
}

// The model counts levels from 0 and the button from 1, so level 0 is shown as 1. The price is the
// real one even while free clicks wait.
UpgradeButtonUIData UpgradeButtonDataFactory::CreateAntUpgradeData() const {
    const PlayerUpgradeProgressModel& model = playerUpgradeProgressModel;
    return {model.CurrentAntCost(), model.AntsLevel() + 1, model.CountUpgradeAvailable(), model.CountFreeClicks()};
}

UpgradeButtonUIData UpgradeButtonDataFactory::CreatePowerUpgradeData() const {
    const PlayerUpgradeProgressModel& model = playerUpgradeProgressModel;
    return {model.CurrentPowerCost(), model.PowerLevel() + 1, model.PowerUpgradeAvailable(), model.PowerFreeClicks()};
}

UpgradeButtonUIData UpgradeButtonDataFactory::CreateHealthUpgradeData() const {
    const PlayerUpgradeProgressModel& model = playerUpgradeProgressModel;
    return {model.CurrentHealthCost(), model.HealthLevel() + 1, model.HealthUpgradeAvailable(),
            model.HealthFreeClicks()};
}

std::unique_ptr<UpgradeButtonState> UpgradeButtonStateFactory::CreateAvailableState(UpgradeButton& button) const {
    return std::make_unique<UpgradeButtonAvailableState>(button);
}

std::unique_ptr<UpgradeButtonState> UpgradeButtonStateFactory::CreateUnavailableState(UpgradeButton& button) const {
    return std::make_unique<UpgradeButtonUnavailableState>(button);
}

std::unique_ptr<UpgradeButtonState> UpgradeButtonStateFactory::CreateMaxState(UpgradeButton& button) const {
    return std::make_unique<UpgradeButtonMaxState>(button);
}

std::unique_ptr<UpgradeButtonState> UpgradeButtonStateFactory::CreateFreeState(UpgradeButton& button) const {
    return std::make_unique<UpgradeButtonFreeState>(button);
}

// Expects data fresh from `Configure`. The maximum is checked first, so neither sugar nor free
// clicks can make a finished upgrade available. After that, a price of 500 is compared with the
// player's sugar as 500 when there are no free clicks, but as the default `SuperNumber` when there
// are some.
void UpgradeButtonRefreshService::RefreshButton(UpgradeButton& button) const {
    const UpgradeButtonUIData& data = button.UpgradeUIData();
    if (!data.canPurchase) return button.ChangeButtonState(upgradeButtonStateFactory.CreateMaxState(button));
    const SuperNumber price = data.freeClicks > 0 ? SuperNumber() : data.price;
    button.ChangeButtonState(upgradeAvailableService.IsEnoughCurrency(price)
                                 ? upgradeButtonStateFactory.CreateAvailableState(button)
                                 : upgradeButtonStateFactory.CreateUnavailableState(button));
}

void BattleUpgradeWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    canvasGroup = &GetNode().Get<CanvasGroup>();
    antButton = Find<UpgradeButton>("antButton");
    powerButton = Find<UpgradeButton>("powerButton");
    hpButton = Find<UpgradeButton>("hpButton");
}

// The title has to equal one of the model's three names; any other, an empty one included, shows
// no offer.
void BattleUpgradeWidgetView::SetFreeUpgrade(const std::string& title, float duration, int offer) {
    UpgradeButton* button = title == PlayerUpgradeProgressModel::Count    ? antButton
                            : title == PlayerUpgradeProgressModel::Power  ? powerButton
                            : title == PlayerUpgradeProgressModel::Health ? hpButton
                                                                          : nullptr;
    if (button) button->ShowFreeUpgradeOffer(duration, offer);
}

void BattleUpgradeWidgetView::HideFreeOffers() {
    for (UpgradeButton* button : {antButton, powerButton, hpButton}) button->HideFreeUpgradeOffer();
}

void BattleUpgradeWidgetView::SetWidgetInteractable(bool isInteractable) {
    canvasGroup->interactable = isInteractable;
}

namespace {

/// The data keep the real price; only the command is free while free levels wait.
void Configure(UpgradeButton& button, UpgradeButtonUIData data,
               std::unique_ptr<ICommand> (UpgradePurchaseCommandFactory::*create)(SuperNumber),
               UpgradePurchaseCommandFactory& factory) {
    // The price is fixed when the command is made, so a button must be configured again once its
    // price or its free clicks change.
    button.Configure(data, (factory.*create)(data.freeClicks > 0 ? SuperNumber() : data.price));
}

}  // namespace

// Pairs the ant data with the ant purchase. The two must belong to the same upgrade, or the button
// would show one price and buy another thing; the power and health versions follow the same
// pattern.
void BattleUpgradeWidgetModel::ConfigureAntUpgradeButton(UpgradeButton& button) {
    Configure(button, upgradeButtonDataFactory.CreateAntUpgradeData(),
              &UpgradePurchaseCommandFactory::CreatePurchaseAnt, upgradePurchaseCommandFactory);
}

void BattleUpgradeWidgetModel::ConfigurePowerUpgradeButton(UpgradeButton& button) {
    Configure(button, upgradeButtonDataFactory.CreatePowerUpgradeData(),
              &UpgradePurchaseCommandFactory::CreatePurchasePower, upgradePurchaseCommandFactory);
}

void BattleUpgradeWidgetModel::ConfigureHealthUpgradeButton(UpgradeButton& button) {
    Configure(button, upgradeButtonDataFactory.CreateHealthUpgradeData(),
              &UpgradePurchaseCommandFactory::CreatePurchaseHealth, upgradePurchaseCommandFactory);
}

// Subscribes without drawing; the first drawing is left to `ShowWidget`. The three offers share
// one path, `TryActivate`, and differ in the method that grants the levels.
void BattleUpgradeWidgetController::DoInitialize() {
    BattleUpgradeWidgetView& view = View();
    BattleFreeUpgradeBooster& freeUpgrade = battleBoosterContainer.FreeUpgradeModel();
    subscriptions += playerUpgrades.OnAntUpgradeEvent().Subscribe([this] { UpdateAntUpgrade(); });
    subscriptions += playerUpgrades.OnPowerUpgradeEvent().Subscribe([this] { UpdatePowerUpgrade(); });
    subscriptions += playerUpgrades.OnHealthUpgradeEvent().Subscribe([this] { UpdateHealthUpgrade(); });
    subscriptions += view.AntPurchase().OnOfferActivated.Subscribe(
        [this] { tasks.Run(TryActivate(&PlayerUpgradeProgressModel::AddFreeCountUpgrades)); });
    subscriptions += view.PowerPurchase().OnOfferActivated.Subscribe(
        [this] { tasks.Run(TryActivate(&PlayerUpgradeProgressModel::AddFreePowerUpgrades)); });
    subscriptions += view.HealthPurchase().OnOfferActivated.Subscribe(
        [this] { tasks.Run(TryActivate(&PlayerUpgradeProgressModel::AddFreeHealthUpgrades)); });
    // A timeout needs a redraw, since `ShowFreeUpgradeOffer` gave the button the available look
    // regardless of its price.
    subscriptions += view.AntPurchase().OnOfferTimeOut.Subscribe([this] { UpdateAntUpgrade(); });
    subscriptions += view.PowerPurchase().OnOfferTimeOut.Subscribe([this] { UpdatePowerUpgrade(); });
    subscriptions += view.HealthPurchase().OnOfferTimeOut.Subscribe([this] { UpdateHealthUpgrade(); });
    subscriptions += battleCurrencyEvents.OnCurrencyUpdateEvent().Subscribe([this] { RefreshUpgrades(); });
    subscriptions +=
        freeUpgrade.OnBecomeAvailable.Subscribe([this](const std::string& name) { ShowFreeUpgrade(name); });
    subscriptions += battleMainEvents.BattleCompleteEvent().Subscribe([this](bool win) { OnBattleComplete(win); });
}

Task<> BattleUpgradeWidgetController::ShowWidget(bool animated) {
    // Done before the base class shows the widget, so that it does not appear with the prices of
    // an earlier show.
    RefreshUpgrades();
    return WidgetController::ShowWidget(animated);
}

void BattleUpgradeWidgetController::RefreshUpgrades() {
    UpdateAntUpgrade();
    UpdatePowerUpgrade();
    UpdateHealthUpgrade();
}

void BattleUpgradeWidgetController::UpdateAntUpgrade() {
    // The order matters: `RefreshButton` chooses the state from the data that this line stores,
    // and would otherwise judge by the old price and level.
    model.ConfigureAntUpgradeButton(View().AntPurchase());
    upgradeButtonRefreshService.RefreshButton(View().AntPurchase());
}

void BattleUpgradeWidgetController::UpdatePowerUpgrade() {
    model.ConfigurePowerUpgradeButton(View().PowerPurchase());
    upgradeButtonRefreshService.RefreshButton(View().PowerPurchase());
}

void BattleUpgradeWidgetController::UpdateHealthUpgrade() {
    model.ConfigureHealthUpgradeButton(View().HealthPurchase());
    upgradeButtonRefreshService.RefreshButton(View().HealthPurchase());
}

void BattleUpgradeWidgetController::ShowFreeUpgrade(const std::string& freeUpgrade) {
    const BattleFreeUpgradeBooster& offer = battleBoosterContainer.FreeUpgradeModel();
    View().SetFreeUpgrade(freeUpgrade, offer.OfferDuration(), offer.FreeClicksOffered());
}

// `grant` names the model's method for one upgrade, so a single coroutine serves the three
// buttons. Nothing is granted unless the video reports success.
Task<> BattleUpgradeWidgetController::TryActivate(void (PlayerUpgradeProgressModel::*grant)(int)) {
    if (!co_await TryActivateOffer()) co_return;
    (playerUpgrades.*grant)(battleBoosterContainer.FreeUpgradeModel().FreeClicksOffered());
}

// False both when no video is ready, in which case none is asked for, and when the one shown does
// not earn its reward.
Task<bool> BattleUpgradeWidgetController::TryActivateOffer() {
    if (!adsService.IsRewardedAvailable()) co_return false;
    co_return co_await adsService.ShowRewardedAsync(Placements::BattleModeFreeUpgrade);
}

// An offer does not carry over into the next battle, whether this one was won or lost.
void BattleUpgradeWidgetController::OnBattleComplete(bool /*win*/) {
    View().HideFreeOffers();
}

}  // namespace battle
