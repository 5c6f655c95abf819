/*
 * Declares the controller that stands between the home screen's view and the colony's models.
 * DoInitialize binds the handlers below to events, and those subscriptions drive the class from
 * then on. The handlers fall into three groups: taps that change models and resources, updates
 * that redraw from the models, and requests that open a window or another screen.
 */
#pragma once

#include "colony/resources/game_resource_provider.h"
#include "colony/screens/main/main_screen_window_view.h"
#include "core/windows/base_window_controller.h"
#include "services/analytics/analytics_names.h"

namespace colony {

class ScreenFlow;

struct MainScreenWindowModel {
    bool IsSettingsPanelOpen = false;
};

/// The home screen: turns taps into food, ants and upgrades, keeps their numbers current, and opens the windows that
/// the colony's events call for.
class MainScreenWindowController : public BaseWindowController<MainScreenWindowView> {
public:
    // Only stores references, so each of these objects must outlive the controller. Nothing is
    // subscribed or drawn until DoInitialize.
    MainScreenWindowController(ScreenFlow& flow, GameAnalytics& analytics, GameResourceProvider& resources,
                               EconomyModelContainer& economy, AntWorldController& world,
                               GameRemoteConfig& remoteConfig, SceneLoader& sceneLoader)
        : flow(flow),
          analytics(analytics),
          resources(resources),
          economy(economy),
          world(world),
          remoteConfig(remoteConfig),
          sceneLoader(sceneLoader) {}

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    using RedrawButton = void (MainScreenWindowView::*)(const EconomyModelContainer&);

    // Shortens the subscribing to events without arguments. The result goes into subscriptions,
    // which must not outlast this object, as the handlers capture it.
    void On(const Event<>& event, std::function<void()> handler) {
        subscriptions += event.Subscribe(std::move(handler));
    }

    void ShowLevelUp();
    void ShowSettings();
    void NextLevel();
    void ShowRemoteLoad();

    void FoodButtonClick();
    void GrowButtonClick();
    void AntPowerButtonClick();
    void FoodUpgradeButtonClick();
    void RefillLimitButtonClick();
    void RefillSpeedButtonClick();
    // The price is always taken in food, so pass only models whose cost is meant in food; growing
    // an ant is paid in refill and has its own handler.
    Task<> BuyUpgrade(LevelUpgrade* model, UpgradeTypes kind);

    void UpdateGrowAnt();
    void UpdateTapFood();
    void UpdateAntPower();
    void UpdateRefillLimit();
    void UpdateRefillSpeed();
    // Takes the view's method as a pointer, so that each model's update shares the same closing
    // step.
    void Redraw(RedrawButton redraw);

    void StoreClicked();
    void MapClicked();
    /// The map button's sequence, also over the map itself: shown again, the map travels on.
    void LocationComplete();
    void SkinsClicked();
    void BattleClicked();

    void SpawnAnt();
    void CheckInstagramPopup(int antCount);
    void SetPermanentDNA();
    void SetSavedProgress();
    void UpdateButtons(GameResource changed);
    void UpdateAffordable();
    void UpdateLevelProgress(bool instant);

    ScreenFlow& flow;
    GameAnalytics& analytics;
    GameResourceProvider& resources;
    EconomyModelContainer& economy;
    AntWorldController& world;
    GameRemoteConfig& remoteConfig;
    SceneLoader& sceneLoader;
};

}  // namespace colony
