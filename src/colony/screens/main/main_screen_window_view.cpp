/*
 * Turns raw clicks into the view's own events and draws the models' figures on the buttons. OnLoad
 * finds the children and routes each click through Raise, which drops it while the buttons are
 * locked. Upgrade cards have a second gate, their availability, and the grow button checks its own
 * readiness before its click gets here. The update methods only read the models and pass the
 * results to the child views, so the caller decides when to redraw.
 */
#include "colony/screens/main/main_screen_window_view.h"

#include "colony/economy/economy_model_container.h"
#include "core/numbers/number_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace colony {

namespace {

// Shows what the next level would give, not the present value, next to the price.
void Draw(UpgradedButtonView& button, const LevelUpgrade& model, SuperNumber nextValue) {
    button.SetValues(model.CostUI(), nextValue.ToLine(), model.IsFree());
}

}  // namespace

void MainScreenWindowView::OnLoad() {
    // Both bars are components of this view's own node, whereas the buttons and texts are found by
    // name among its children.
    resourceBar = &GetNode().Get<ResourceBarView>();
    growBar = &GetNode().Get<GrowProgressBarView>();
    growAntButton = Find<GrowAntButtonView>("growAntButton");
    refillLimitButton = FindUpgrade("refillLimitButton", OnRefillLimitButtonClick);
    refillSpeedButton = FindUpgrade("refillSpeedButton", OnRefillSpeedButtonClick);
    antPowerButton = FindUpgrade("antPowerButton", OnAntPowerButtonClick);
    foodUpgradeButton = FindUpgrade("foodUpgradeButton", OnFoodUpgradeButtonClick);
    gemText = Find<Text>("gems/amount");
    foodText = Find<Text>("foodButton/amount");
    labelContainer = Find<FadingTextContainer>("labels");

    Forward(Find<Button>("foodButton")->OnClick, OnFoodButtonClick);
    Forward(Find<Button>("settingsButton")->OnClick, OnSettingsButtonClick);
    Forward(Find<Button>("storeGemButton")->OnClick, OnStoreButtonClick);
    Forward(growAntButton->OnButtonClick, OnGrowButtonClick);
    subscriptions += BottomBar().OnTabClick.Subscribe([this](Tab tab) {
        // The tab's number is the index into this array, so the order must follow the enumerators
        // of Tab, and a new tab needs an entry here. The tab numbered 2, for example, raises
        // OnColonyButtonClick.
        const std::array events = {&OnMapButtonClick, &OnSkinButtonClick, &OnColonyButtonClick,
                                   &OnBattleModeButtonClick, &OnStoreButtonClick};
        Raise(*events[static_cast<std::size_t>(tab)]);
    });
}

// A tap during the lock is dropped, not kept for later.
void MainScreenWindowView::Raise(const Event<>& event) const {
    if (!isButtonsDisabled) event();
}

// The lambda keeps a reference to the event, so pass only one that lives as long as the
// subscription, such as a member of this view.
void MainScreenWindowView::Forward(const Event<>& click, const Event<>& event) {
    subscriptions += click.Subscribe([this, &event] { Raise(event); });
}

// The card and its Button share one name. Availability is looked up at the moment of the tap, so a
// card that has turned grey since loading stays silent.
UpgradedButtonView* MainScreenWindowView::FindUpgrade(std::string_view name, const Event<>& event) {
    auto* upgrade = Find<UpgradedButtonView>(name);
    subscriptions += Find<Button>(name)->OnClick.Subscribe([this, upgrade, &event] {
        if (upgrade->IsAvailable()) Raise(event);
    });
    return upgrade;
}

// A cost equal to the food counts as affordable. The controller's BuyUpgrade refuses only a higher
// price, and the two tests must agree, or a lit card would do nothing.
void MainScreenWindowView::UpdateFood(const EconomyModelContainer& economy, SuperNumber food) {
    antPowerButton->SetAvailability(economy.AntPowerModel().Cost() <= food);
    foodUpgradeButton->SetAvailability(economy.TapFoodModel().Cost() <= food);
    refillLimitButton->SetAvailability(economy.RefillLimitModel().Cost() <= food);
    refillSpeedButton->SetAvailability(economy.RefillSpeedModel().Cost() <= food);
}

void MainScreenWindowView::UpdateRefill(const EconomyModelContainer& economy, SuperNumber refill) {
    growAntButton->SetAvailability(economy.GrowAntModel().Cost() <= refill);
}

void MainScreenWindowView::UpdateGemCount(SuperNumber count) {
    gemText->SetText(count.ToLine());
}

void MainScreenWindowView::UpdateLevelBar(EconomyModelContainer& economy, bool instant) {
    growBar->SetLevelProgress(economy.ExperienceModel().Fill(), economy.ExperienceModel().Level(), instant);
}

void MainScreenWindowView::UpdateGrowAntButton(const EconomyModelContainer& economy) {
    const GrowAntModel& model = economy.GrowAntModel();
    // Sets the length for the next cooldown; one already running keeps its own.
    growAntButton->SetCooldown(model.ClickCooldown());
    // Fill is already a percentage, so a value of 12 reads "+12%", while the Progress passed below
    // is a fraction that the bar multiplies by 100.
    growAntButton->SetValues(model.CostUI(), fmt::format("+{}%", FormatNumber(model.Fill(), "F0")));
    growBar->SetProgress(model.Progress());
}

void MainScreenWindowView::UpdateFoodUpgradeButton(const EconomyModelContainer& economy) {
    Draw(*foodUpgradeButton, economy.TapFoodModel(), economy.TapFoodModel().NextFoodValue());
    // The food button shows what a tap brings now, boosters included, while the card above shows
    // the next level.
    foodText->SetParameter("v", economy.TapFoodModel().FoodMultiplied().ToLine());
}

void MainScreenWindowView::UpdateAntPowerButton(const EconomyModelContainer& economy) {
    Draw(*antPowerButton, economy.AntPowerModel(), economy.AntPowerModel().NextPower());
}

void MainScreenWindowView::UpdateRefillLimitButton(const EconomyModelContainer& economy) {
    Draw(*refillLimitButton, economy.RefillLimitModel(), economy.RefillLimitModel().NextLimit());
}

void MainScreenWindowView::UpdateRefillSpeedButton(const EconomyModelContainer& economy) {
    Draw(*refillSpeedButton, economy.RefillSpeedModel(), economy.RefillSpeedModel().NextSpeed());
}

void MainScreenWindowView::SetBattleModeButtonSelection(bool selected) {
    MainScreenToggleButtonView& button = BottomBar().ButtonOf(Tab::Battle);
    selected ? button.Select() : button.Deselect();
}

}  // namespace colony
