/*
 * Shows the map and moves the colony between locations. Each showing refills the map from the save
 * and then checks whether a paused world can go on to the next location. A tap and that check both
 * lead through ChangeLocation to Travel, which waits for the level and returns to the home screen.
 */
#include "colony/screens/map/map_window_controller.h"

#include "colony/screens/common/screen_flow.h"
#include "colony/world/ant_world_controller.h"
#include "core/saves/data_container.h"
#include "engine/async/when.h"
#include "services/analytics/game_analytics.h"

namespace colony {

MapWindowController::MapWindowController(ScreenFlow& flow, AntWorldController& world, GameAnalytics& analytics,
                                         SceneLoader& sceneLoader, DataContainer& dataContainer)
    : flow(&flow), world(&world), analytics(&analytics), sceneLoader(&sceneLoader) {
    save = &dataContainer.GetData<WorldSaveData>();
}

void MapWindowController::DoInitialize() {
    subscriptions += View().OnLocationChoose.Subscribe([this](const std::string& id) { ChangeLocation(id); });
    // The colony tab takes its own path, so that a paused level is finished on the way back.
    subscriptions += View().BottomBar().OnTabClick.Subscribe(
        [this](Tab tab) { tasks.Run(tab == Tab::Colony ? OpenMainScreen() : flow->Navigate(tab)); });
}

Task<> MapWindowController::ShowWindow() {
    sceneLoader->SetActiveScene(SceneType::Game);
    analytics->MapOpen();
    View().FillLocations(*save, *world);
    View().StartWindow();
    View().SetBattleLock(flow->IsBattleModUnlocked());
    co_await BaseWindowController::ShowWindow();
    tasks.Run(UnlockLocationCheck());
}

Task<> MapWindowController::UnlockLocationCheck() {
    const LocationModel* next = world->Locations().GetNextLocation(save->LocationID);
    if (!world->IsPaused() || !next) co_return;
    // A copy that outlasts the pause below.
    const std::string id = next->LocationId;
    // Marked before the refill, so that the map already shows the location as open during the
    // pause.
    save->GetSave(id).State = LocationState::active;
    View().FillLocations(*save, *world);
    co_await tasks.Delay(View().UnlockPause());
    // Unless the player has gone on meanwhile, by the bottom bar or a tap on the map.
    if (world->IsPaused() && View().IsActiveAndEnabled()) ChangeLocation(id);
}

bool MapWindowController::IsLocked(const std::string& id) const {
    const std::string& previous = world->Locations().GetPreviousLocation(id).LocationId;
    // A location that is its own predecessor has nothing before it to complete and is open.
    return previous != id && save->GetSave(previous).State != LocationState::complete;
}

void MapWindowController::ChangeLocation(const std::string& id) {
    if (id != save->LocationID && !IsLocked(id)) tasks.Run(Travel(id));
}

// The ID is taken by value, because the caller's string may be gone after the first suspension.
Task<> MapWindowController::Travel(std::string id) {
    world->ChangeLevel(id);
    View().FillLocations(*save, *world);
    // Waits only for a level still loading; one already loaded might not raise the event again.
    if (!world->IsLoaded()) {
        View().ShowLoading(world->Locations().GetLocation(id).LoadingIcon);
        co_await WhenRaised(world->OnLevelLoaded);
    }
    co_await OpenMainScreen();
}

Task<> MapWindowController::OpenMainScreen() {
    co_await flow->ChangeScreen(Tab::Colony);
    // Checked after the screen change, so the level is finished only once the home screen has been
    // requested and the wait is over.
    if (world->IsPaused()) world->FinishLevel();
}

}  // namespace colony
