/*
 * Shows the three booster buttons, opens a booster's window on a tap and applies the booster once
 * its model raises `OnActivate`. A tap by itself changes no battle state: the controller waits for
 * the model's event, then sets a flag, hides the button and passes the effect to an activator or
 * to the upgrade model. The flags keep a used booster's button hidden through later calls of
 * `ShowWidget`, until `OnBattleComplete` clears them. The same show also checks whether a free
 * upgrade can be offered.
 */
#include "battle/widgets/power_up_widget.h"

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_levels.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/powerups/power_up_activators.h"
#include "battle/screens/boosters/battle_booster_windows.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "core/saves/data_container.h"
#include "core/windows/window_commands.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ads_data.h"

namespace battle {

void BattlePowerUpDamageButtonView::OnLoad() {
    damageButton = &GetNode().Get<Button>();
    activated = Find("activated");
    activateText = Find<Text>("activated/label");
    deactivated = Find("deactivated");
}

// The count both picks the term and fills its "v" parameter, so the two have to come from the same
// number.
void BattlePowerUpDamageButtonView::SetActivatedState(int times) {
    activateText->SetTerm(CountTerm(times, "v_battle", "2-4_battle", "5_battles"));
    activateText->SetParameter("v", std::to_string(times));
    // `Hide` switches off the whole node, so either look must switch it on again besides its own
    // child.
    GetNode().SetActive(true);
    activated->SetActive(true);
    deactivated->SetActive(false);
}

void BattlePowerUpDamageButtonView::SetDeactivatedState() {
    GetNode().SetActive(true);
    activated->SetActive(false);
    deactivated->SetActive(true);
}

void BattlePowerUpDamageButtonView::Hide() {
    // Both looks hidden: nothing of the button stays to be tapped.
    activated->SetActive(false);
    deactivated->SetActive(false);
    GetNode().SetActive(false);
}

void BattlePowerUpWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    antButton = Find("antButton");
    damageButtonView = Find<BattlePowerUpDamageButtonView>("damageButton");
    softButton = Find("softButton");
    canvasGroup = &GetNode().Get<CanvasGroup>();
    subscriptions += Find<Button>("antButton")->OnClick.Subscribe([this] { OnAntButtonClick(); });
    subscriptions += damageButtonView->DamageButton().OnClick.Subscribe([this] { OnDamageButtonClick(); });
    subscriptions += Find<Button>("softButton")->OnClick.Subscribe([this] { OnSoftButtonClick(); });
}

void BattlePowerUpWidgetView::ShowAntButton(bool show) {
    antButton->SetActive(show);
}

void BattlePowerUpWidgetView::ShowSoftButton(bool show) {
    softButton->SetActive(show);
}

// The count wins over `show`: false with 3 battles left still gives the activated look, while
// false with 0 hides the button.
void BattlePowerUpWidgetView::ShowDamageButton(bool show, int activatedForBattlesCount) {
    if (activatedForBattlesCount > 0) {
        damageButtonView->SetActivatedState(activatedForBattlesCount);
    } else if (show) {
        damageButtonView->SetDeactivatedState();
    } else {
        damageButtonView->Hide();
    }
}

void BattlePowerUpWidgetView::ShowAll(bool show) {
    ShowSoftButton(show);
    ShowAntButton(show);
    ShowDamageButton(show, 0);
}

// One canvas group covers the three buttons, so they are blocked and released together.
void BattlePowerUpWidgetView::SetWidgetInteractable(bool isInteractable) {
    canvasGroup->interactable = isInteractable;
}

BattlePowerUpWidgetController::BattlePowerUpWidgetController(
    DataContainer& dataContainer, AntPowerUpActivator& antPowerUpActivator,
    SoftCurrencyPowerUpActivator& softCurrencyPowerUpActivator, IBattleMainEvents& battleMainEvents,
    IBattleLevelProgress& battleProgress, IBattleCurrencyProgress& currencyProgress,
    PlayerUpgradeProgressModel& playerNestProgressModel, BattleBoosterModelContainer& battleBoosterContainer,
    ShowModalWindowCommandProvider& modalWindowCommandProvider)
    : dataContainer(dataContainer),
      antPowerUpActivator(antPowerUpActivator),
      softCurrencyPowerUpActivator(softCurrencyPowerUpActivator),
      battleMainEvents(battleMainEvents),
      battleProgress(battleProgress),
      currencyProgress(currencyProgress),
      playerNestProgressModel(playerNestProgressModel),
      battleBoosterContainer(battleBoosterContainer),
      modalWindowCommandProvider(modalWindowCommandProvider) {}

void BattlePowerUpWidgetController::DoInitialize() {
    // `FreeUpgradeBoosterCheck` makes no offer while this pointer is null, so it is set before
    // anything else here.
    adsData = &dataContainer.GetData<services::AdsData>();
    subscriptions += View().OnAntButtonClick.Subscribe([this] { Open<BattleAntCountBoosterController>(); });
    subscriptions += View().OnDamageButtonClick.Subscribe([this] { Open<BattleStrengthBoosterController>(); });
    subscriptions += View().OnSoftButtonClick.Subscribe([this] { Open<BattleSugarBoosterController>(); });
    subscriptions += battleMainEvents.BattleCompleteEvent().Subscribe([this](bool win) { OnBattleComplete(win); });
    subscriptions += battleBoosterContainer.AntStrengthModel().OnActivate.Subscribe(
        [this](bool isActive) { ApplyStrengthBooster(isActive); });
    subscriptions += battleBoosterContainer.ExtraSugarModel().OnActivate.Subscribe(
        [this](bool isForAds) { ApplySugarBooster(isForAds); });
    subscriptions += battleBoosterContainer.ExtraAntModel().OnActivate.Subscribe(
        [this](bool isForAds) { ApplyAntBoosterBooster(isForAds); });
}

// The definition can stay in this file because the subscriptions in `DoInitialize` are what
// instantiate it.
template <class Window>
void BattlePowerUpWidgetController::Open() {
    tasks.Run(modalWindowCommandProvider.Create().Execute<Window>());
}

// The minimum level itself is unlocked: with a minimum of 3, levels 0 to 2 are locked and 3 is
// open.
bool BattlePowerUpWidgetController::IsLocked() const {
    return battleProgress.Level() < battleBoosterContainer.MinLevel();
}

// Visibility is worked out afresh on each show from the level and the flags, so a level gained
// since the last show unlocks the buttons without an event.
Task<> BattlePowerUpWidgetController::ShowWidget(bool animated) {
    const bool locked = IsLocked();
    View().ShowAntButton(!locked && !isCountActive);
    View().ShowDamageButton(!locked && !isStrengthActive, 0);
    View().ShowSoftButton(!locked && !isSugarActive);
    FreeUpgradeBoosterCheck();
    return WidgetController::ShowWidget(animated);
}

// Makes at most one offer between two battle ends. The flag is set after a title has been found,
// so an empty title leaves the next show free to ask again with the sugar held by then.
void BattlePowerUpWidgetController::FreeUpgradeBoosterCheck() {
    if (!adsData || adsData->FreeReward) return;
    if (IsLocked() || isFreeActive) return;
    const std::string title = playerNestProgressModel.GetFreeUpgrade(currencyProgress.SoftCurrency());
    if (title.empty()) return;
    isFreeActive = true;
    battleBoosterContainer.FreeUpgradeModel().SetAvailable(title);
}

// The flag is needed besides hiding the button, since the next `ShowWidget` would otherwise bring
// it back. Ads and gems differ in the number of ants, not in their type or delay.
void BattlePowerUpWidgetController::ApplyAntBoosterBooster(bool isForAds) {
    isCountActive = true;
    const BattleAntCountBoosterModel& model = battleBoosterContainer.ExtraAntModel();
    View().ShowAntButton(false);
    antPowerUpActivator.AddAnts(model.AntType(), isForAds ? model.AdsReward() : model.GemReward(), model.SpawnDelay());
}

// The sugar grows with the upgrade prices: a highest price of 200 and a multiplier of 3 give 600.
void BattlePowerUpWidgetController::ApplySugarBooster(bool isForAds) {
    isSugarActive = true;
    const BattleSugarBoosterModel& model = battleBoosterContainer.ExtraSugarModel();
    softCurrencyPowerUpActivator.Apply(playerNestProgressModel.HighestPrice() *
                                       (isForAds ? model.AdsMultiplier() : model.GemMultiplier()));
    View().ShowSoftButton(false);
}

// The multiplier is passed on whether or not the booster is active, so that it also falls back
// when the charges run out. The flag is set here but not cleared; that is left to
// `OnBattleComplete`.
void BattlePowerUpWidgetController::ApplyStrengthBooster(bool isActive) {
    // The model's multiplier reads its saved charges: 1 once they are gone.
    playerNestProgressModel.SetStrengthBoosterMultiplier(battleBoosterContainer.AntStrengthModel().Multiplier());
    if (isActive) isStrengthActive = true;
    View().DamageButtonView().Hide();
}

void BattlePowerUpWidgetController::OnBattleComplete(bool /*win*/) {
    // Cleared before the charge is spent: should the spending raise `OnActivate`,
    // `ApplyStrengthBooster` can set its flag again without losing it here.
    isStrengthActive = isCountActive = isSugarActive = isFreeActive = false;
    battleBoosterContainer.AntStrengthModel().SpendBoosterCharge();
    // Comes last, so that a `Hide` set off by the spending does not outlast this call. A win and a
    // loss are treated alike.
    View().ShowAll(!IsLocked());
}

}  // namespace battle
