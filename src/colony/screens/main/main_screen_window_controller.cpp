/*
 * Connects the home screen's taps and the economy's events. A tap on food, growth or an upgrade
 * changes the models and the resources; their events then come back to redraw the view, so the
 * buying code seldom draws anything itself. Redraws of prices and resources end in
 * UpdateAffordable, which compares costs with what is held. Events of the world and of the
 * colony's level open modal windows or change the screen. These run as coroutines handed to tasks,
 * so the handlers return without waiting for them.
 */
#include "colony/screens/main/main_screen_window_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/world/ant_world_controller.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

class LevelUpWindowController;
class RemoteLoadWindowController;
class VictoryWindowController;

// The battle lock is read again at each showing, since it can change while another screen is in
// front.
Task<> MainScreenWindowController::ShowWindow() {
    sceneLoader.SetActiveScene(SceneType::Game);
    View().SetBattleLock(flow.IsBattleModUnlocked());
    return BaseWindowController::ShowWindow();
}

// Subscribes to the models, the world and the view, then draws the saved state. The view must be
// loaded by now, because the drawing goes through its child pointers.
void MainScreenWindowController::DoInitialize() {
    MainScreenWindowView& view = View();
    // This event carries the changed resource, which On cannot pass along, so it is subscribed
    // directly.
    subscriptions += resources.ResourceUpdated.Subscribe([this](GameResource changed) { UpdateButtons(changed); });
    On(resources.OnPermanentDNA, [this] { SetPermanentDNA(); });
    On(economy.GrowAntModel().OnLevelUp, [this] { SpawnAnt(); });
    On(economy.ExperienceModel().OnProgressChange, [this] { UpdateLevelProgress(false); });
    On(economy.ExperienceModel().OnLevelUp, [this] { ShowLevelUp(); });
    On(view.OnSettingsButtonClick, [this] { ShowSettings(); });

    On(view.OnFoodButtonClick, [this] { FoodButtonClick(); });
    On(view.OnGrowButtonClick, [this] { GrowButtonClick(); });
    On(view.OnAntPowerButtonClick, [this] { AntPowerButtonClick(); });
    On(view.OnFoodUpgradeButtonClick, [this] { FoodUpgradeButtonClick(); });
    On(view.OnRefillLimitButtonClick, [this] { RefillLimitButtonClick(); });
    On(view.OnRefillSpeedButtonClick, [this] { RefillSpeedButtonClick(); });

    On(economy.GrowAntModel().OnDataChange, [this] { UpdateGrowAnt(); });
    On(economy.TapFoodModel().OnDataChange, [this] { UpdateTapFood(); });
    On(economy.AntPowerModel().OnDataChange, [this] { UpdateAntPower(); });
    On(economy.RefillLimitModel().OnDataChange, [this] { UpdateRefillLimit(); });
    On(economy.RefillSpeedModel().OnDataChange, [this] { UpdateRefillSpeed(); });

    On(world.OnLevelComplete, [this] { NextLevel(); });
    On(world.OnLocationComplete, [this] { LocationComplete(); });
    On(world.OnRemoteLoadRequest, [this] { ShowRemoteLoad(); });

    On(view.OnStoreButtonClick, [this] { StoreClicked(); });
    On(view.OnMapButtonClick, [this] { MapClicked(); });
    On(view.OnSkinButtonClick, [this] { SkinsClicked(); });
    On(view.OnBattleModeButtonClick, [this] { BattleClicked(); });
    On(view.OnEnabled, [this] { SetSavedProgress(); });
    // Draws the first state at once instead of waiting for the next OnEnabled; later enablings
    // redraw it through the subscription above.
    SetSavedProgress();
}

void MainScreenWindowController::ShowLevelUp() {
    tasks.Run(flow.ShowModal<LevelUpWindowController>(this));
}

void MainScreenWindowController::ShowSettings() {
    tasks.Run(flow.ShowModal<app::SettingsWindowController>());
}

void MainScreenWindowController::NextLevel() {
    tasks.Run(flow.ShowModal<VictoryWindowController>(this));
}

void MainScreenWindowController::ShowRemoteLoad() {
    // The victory or the map in front waits for the level that this window fetches.
    tasks.Run(flow.ShowModalOverFront<RemoteLoadWindowController>());
}

void MainScreenWindowController::AntPowerButtonClick() {
    tasks.Run(BuyUpgrade(&economy.AntPowerModel(), UpgradeTypes::ant_power));
}

void MainScreenWindowController::FoodUpgradeButtonClick() {
    tasks.Run(BuyUpgrade(&economy.TapFoodModel(), UpgradeTypes::food_upgrade));
}

void MainScreenWindowController::RefillLimitButtonClick() {
    tasks.Run(BuyUpgrade(&economy.RefillLimitModel(), UpgradeTypes::max_limit));
}

void MainScreenWindowController::RefillSpeedButtonClick() {
    tasks.Run(BuyUpgrade(&economy.RefillSpeedModel(), UpgradeTypes::fast_refill));
}

void MainScreenWindowController::UpdateGrowAnt() {
    Redraw(&MainScreenWindowView::UpdateGrowAntButton);
}

void MainScreenWindowController::UpdateTapFood() {
    Redraw(&MainScreenWindowView::UpdateFoodUpgradeButton);
}

void MainScreenWindowController::UpdateAntPower() {
    Redraw(&MainScreenWindowView::UpdateAntPowerButton);
}

void MainScreenWindowController::UpdateRefillLimit() {
    Redraw(&MainScreenWindowView::UpdateRefillLimitButton);
}

void MainScreenWindowController::UpdateRefillSpeed() {
    Redraw(&MainScreenWindowView::UpdateRefillSpeedButton);
}

void MainScreenWindowController::Redraw(RedrawButton redraw) {
    (View().*redraw)(economy);
    UpdateAffordable();  // A booster changes prices and income while no resource changes.
}

void MainScreenWindowController::StoreClicked() {
    tasks.Run(flow.Navigate(Tab::Shop));
}

void MainScreenWindowController::MapClicked() {
    tasks.Run(flow.Navigate(Tab::Map));
}

// Showing the map runs MapWindowController's check for the next location, which goes on only while
// the world is paused.
void MainScreenWindowController::LocationComplete() {
    tasks.Run(flow.ChangeScreen(Tab::Map));
}

void MainScreenWindowController::SkinsClicked() {
    tasks.Run(flow.Navigate(Tab::Skins));
}

void MainScreenWindowController::BattleClicked() {
    tasks.Run(flow.Navigate(Tab::Battle));
}

void MainScreenWindowController::FoodButtonClick() {
    // Read once, so that the food added and the label floating up show the same amount.
    const SuperNumber amount = economy.TapFoodModel().FoodMultiplied();
    resources.AddResource(ResourceType::food, amount);
    View().ShowLabel(amount);
}

void MainScreenWindowController::GrowButtonClick() {
    GrowAntModel& model = economy.GrowAntModel();
    // Held in a local, so that the sum checked, reported and subtracted stays the same even if
    // LevelUp changes the cost. A price equal to the refill is accepted.
    const SuperNumber price = model.Cost();
    if (price > resources.GetResourceValue(ResourceType::refill)) return;

    // Reported before LevelUp, hence the progress is computed as it will be after the tap.
    // Progress is a fraction and Fill a percentage: 0.4 with a Fill of 10 gives (40 + 10) / 100 =
    // 0.5.
    analytics.Upgrade(UpgradeTypes::grow_ant, ResourceType::refill, price,
                      (model.Progress() * 100 + model.Fill()) / 100);
    model.LevelUp();
    resources.SubtractResource(ResourceType::refill, price);
    View().GrowAntButton().StartCooldown();
}

// Buys one level for food, or does nothing when the price exceeds the food held. The coroutine may
// be suspended during an interstitial, so the model must outlive it; the callers pass models owned
// by the economy.
Task<> MainScreenWindowController::BuyUpgrade(LevelUpgrade* model, UpgradeTypes kind) {
    const SuperNumber price = model->Cost();
    if (price > resources.GetResourceValue(ResourceType::food)) co_return;

    // Taken before the purchase, because InterReady needs the level from before any experience the
    // upgrade brings.
    const int levelBefore = economy.ExperienceModel().Level();
    model->LevelUp();
    resources.SubtractResource(ResourceType::food, price);
    // With a permanent refill the store is kept full, so a raised limit has to be filled up to its
    // new height at once.
    if (kind == UpgradeTypes::max_limit && resources.IsPermanentRefill()) SetPermanentDNA();
    analytics.Upgrade(kind, ResourceType::food, price, static_cast<float>(model->Level()));

    View().DisableButtons();
    // Unlocks the buttons however the coroutine ends, with or without an interstitial and also on
    // an exception. The view is held through a handle and checked, since it may be gone by the
    // time the wait is over.
    const ScopeExit enable([view = Handle<MainScreenWindowView>(&View())] {
        if (view) view->EnableButtons();
    });
    if (flow.InterReady(levelBefore)) co_await flow.ShowInterstitial(Placements::UpgradeButton, this);
}

void MainScreenWindowController::SpawnAnt() {
    const int count = economy.GrowAntModel().AntCount();
    world.AddAnt();
    View().GrowBar().SetAntCount(count);
    analytics.AntAdded(count);
    CheckInstagramPopup(count);
}

// The comparison stays true once the threshold is reached: with a threshold of 10, ants 10, 11 and
// 12 each make the request.
void MainScreenWindowController::CheckInstagramPopup(int antCount) {
    if (antCount >= remoteConfig.instagramAntCount) tasks.Run(flow.ShowInstagramPopup());
}

void MainScreenWindowController::SetPermanentDNA() {
    resources.SetResource(ResourceType::refill, economy.RefillLimitModel().Limit());
}

// Redraws everything from the models, with the level bar jumping to its place instead of running
// there. UpdateAffordable comes last, because drawing a free upgrade turns its card on and the
// comparison of cost and food must have the final word.
void MainScreenWindowController::SetSavedProgress() {
    UpdateLevelProgress(true);
    View().UpdateGrowAntButton(economy);
    View().UpdateAntPowerButton(economy);
    View().UpdateFoodUpgradeButton(economy);
    View().UpdateRefillLimitButton(economy);
    View().UpdateRefillSpeedButton(economy);
    View().UpdateGemCount(resources.GetResourceValue(ResourceType::gem));
    UpdateAffordable();
}

// Gems are only displayed here, while food and refill also decide which buttons are lit. Other
// resource types change nothing on this screen.
void MainScreenWindowController::UpdateButtons(GameResource changed) {
    if (changed.Type == ResourceType::gem) View().UpdateGemCount(changed.Value);
    if (changed.Type == ResourceType::food || changed.Type == ResourceType::refill) UpdateAffordable();
}

void MainScreenWindowController::UpdateAffordable() {
    View().UpdateFood(economy, resources.GetResourceValue(ResourceType::food));
    View().UpdateRefill(economy, resources.GetResourceValue(ResourceType::refill));
    View().ResourceBar().SetResourceBar(economy, resources);
}

void MainScreenWindowController::UpdateLevelProgress(bool instant) {
    View().UpdateLevelBar(economy, instant);
    View().GrowBar().SetAntCount(economy.GrowAntModel().AntCount());
}

}  // namespace colony
