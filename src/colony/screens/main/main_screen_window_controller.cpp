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

Task<> MainScreenWindowController::ShowWindow() {
    sceneLoader.SetActiveScene(SceneType::Game);
    View().SetBattleLock(flow.IsBattleModUnlocked());
    return BaseWindowController::ShowWindow();
}

template <class Window>
void MainScreenWindowController::ShowModalOn(const Event<>& event) {
    On(event, [this] { tasks.Run(flow.ShowModal<Window>()); });
}

void MainScreenWindowController::RedrawOnChange(const BaseUpgrade& model, Redraw redraw) {
    On(model.OnDataChange, [this, redraw] {
        (View().*redraw)(economy);
        UpdateAffordable();  // A booster changes prices and income while no resource changes.
    });
}

void MainScreenWindowController::DoInitialize() {
    MainScreenWindowView& view = View();
    subscriptions += resources.ResourceUpdated.Subscribe([this](GameResource changed) { UpdateButtons(changed); });
    On(resources.OnPermanentDNA, [this] { SetPermanentDNA(); });
    On(economy.GrowAntModel().OnLevelUp, [this] { SpawnAnt(); });
    On(economy.ExperienceModel().OnProgressChange, [this] { UpdateLevelProgress(false); });
    ShowModalOn<LevelUpWindowController>(economy.ExperienceModel().OnLevelUp);
    ShowModalOn<app::SettingsWindowController>(view.OnSettingsButtonClick);

    On(view.OnFoodButtonClick, [this] { FoodButtonClick(); });
    On(view.OnGrowButtonClick, [this] { GrowButtonClick(); });
    const auto buyOn = [this](const Event<>& click, LevelUpgrade& model, UpgradeTypes kind) {
        On(click, [this, &model, kind] { tasks.Run(BuyUpgrade(&model, kind)); });
    };
    buyOn(view.OnAntPowerButtonClick, economy.AntPowerModel(), UpgradeTypes::ant_power);
    buyOn(view.OnFoodUpgradeButtonClick, economy.TapFoodModel(), UpgradeTypes::food_upgrade);
    buyOn(view.OnRefillLimitButtonClick, economy.RefillLimitModel(), UpgradeTypes::max_limit);
    buyOn(view.OnRefillSpeedButtonClick, economy.RefillSpeedModel(), UpgradeTypes::fast_refill);

    RedrawOnChange(economy.GrowAntModel(), &MainScreenWindowView::UpdateGrowAntButton);
    RedrawOnChange(economy.TapFoodModel(), &MainScreenWindowView::UpdateFoodUpgradeButton);
    RedrawOnChange(economy.AntPowerModel(), &MainScreenWindowView::UpdateAntPowerButton);
    RedrawOnChange(economy.RefillLimitModel(), &MainScreenWindowView::UpdateRefillLimitButton);
    RedrawOnChange(economy.RefillSpeedModel(), &MainScreenWindowView::UpdateRefillSpeedButton);

    ShowModalOn<VictoryWindowController>(world.OnLevelComplete);
    On(world.OnLocationComplete, [this] { tasks.Run(flow.ChangeScreen(Tab::Map)); });
    ShowModalOn<RemoteLoadWindowController>(world.OnRemoteLoadRequest);

    On(view.OnStoreButtonClick, [this] { tasks.Run(flow.Navigate(Tab::Shop)); });
    On(view.OnMapButtonClick, [this] { tasks.Run(flow.Navigate(Tab::Map)); });
    On(view.OnSkinButtonClick, [this] { tasks.Run(flow.Navigate(Tab::Skins)); });
    On(view.OnBattleModeButtonClick, [this] { tasks.Run(flow.Navigate(Tab::Battle)); });
    On(view.OnEnabled, [this] { SetSavedProgress(); });
    SetSavedProgress();
}

void MainScreenWindowController::FoodButtonClick() {
    const SuperNumber amount = economy.TapFoodModel().FoodMultiplied();
    resources.AddResource(ResourceType::food, amount);
    View().ShowLabel(amount);
}

void MainScreenWindowController::GrowButtonClick() {
    GrowAntModel& model = economy.GrowAntModel();
    const SuperNumber price = model.Cost();
    if (price > resources.GetResourceValue(ResourceType::refill)) return;

    analytics.Upgrade(UpgradeTypes::grow_ant, ResourceType::refill, price,
                      (model.Progress() * 100 + model.Fill()) / 100);
    model.LevelUp();
    resources.SubtractResource(ResourceType::refill, price);
    View().GrowAntButton().StartCooldown();
}

Task<> MainScreenWindowController::BuyUpgrade(LevelUpgrade* model, UpgradeTypes kind) {
    const SuperNumber price = model->Cost();
    if (price > resources.GetResourceValue(ResourceType::food)) co_return;

    const int levelBefore = economy.ExperienceModel().Level();
    model->LevelUp();
    resources.SubtractResource(ResourceType::food, price);
    if (kind == UpgradeTypes::max_limit && resources.IsPermanentRefill()) SetPermanentDNA();
    analytics.Upgrade(kind, ResourceType::food, price, static_cast<float>(model->Level()));

    View().DisableButtons();
    const ScopeExit enable([view = Handle<MainScreenWindowView>(&View())] {
        if (view) view->EnableButtons();
    });
    if (flow.InterReady(levelBefore)) co_await flow.ShowInterstitial(Placements::UpgradeButton);
}

void MainScreenWindowController::SpawnAnt() {
    const int count = economy.GrowAntModel().AntCount();
    world.AddAnt();
    View().GrowBar().SetAntCount(count);
    analytics.AntAdded(count);
    if (count >= remoteConfig.instagramAntCount) tasks.Run(flow.ShowInstagramPopup());
}

void MainScreenWindowController::SetPermanentDNA() {
    resources.SetResource(ResourceType::refill, economy.RefillLimitModel().Limit());
}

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
