/*
 * Draws the saved progress onto the map's points, passes their clicks on as its own events, and
 * can cover the map with a loading screen. OnLoad collects the points, and their order there
 * matters to FillLocations, where the lock of each depends on the one before it.
 */
#include "colony/screens/map/map_window_view.h"

#include "colony/world/ant_world_controller.h"
#include "engine/assets/archive.h"
#include "engine/ui/graphics/image.h"

namespace colony {

void MapWindowView::Describe(Archive& archive) {
    FullScreenView::Describe(archive);
    archive.Field("unlockPause", unlockPause);
}

void MapWindowView::OnLoad() {
    loadingScreen = Find("loadingScreen");
    loadingBar = Find<LoadingBarWidget>("loadingBar");
    loadingLogo = Find<Image>("loadingLogo");
    locationViews = GetNode().GetAllInChildren<MapLocationView>();
    for (const MapLocationView* point : locationViews) {
        // std::ref passes the view's own event and not a copy, so handlers that join it later
        // still hear the clicks.
        subscriptions += point->OnLocationClick.Subscribe(std::ref(OnLocationChoose));
        subscriptions += point->OnLocationUnlock.Subscribe(std::ref(OnLocationUnlock));
    }
}

void MapWindowView::FillLocations(WorldSaveData& save, const AntWorldController& world) {
    const WorldLocalSaveData* previous = nullptr;
    for (MapLocationView* point : locationViews) {
        const WorldLocalSaveData& entry = save.GetSave(point->ID());
        const LocationModel& location = world.Locations().GetLocation(point->ID());
        const bool isComplete = entry.State == LocationState::complete;
        point->SetIcons(location);
        point->ShowRoad(isComplete);
        point->SetSelected(point->ID() == save.LocationID);
        point->SetBonus(isComplete, location.AntPowerExtraPercent);

        // The first point has nothing before it and is never locked. For states complete, started,
        // locked, locked, the second is open, the third is locked and gets the second's progress,
        // and the fourth gets -1.
        const bool isLocked = previous && previous->State != LocationState::complete;
        point->SetLock(isLocked, isLocked && previous->State != LocationState::locked ? previous->Progress : -1);
        previous = &entry;
    }
}

void MapWindowView::ShowLoading(const std::string& logo) {
    loadingScreen->SetActive(true);
    loadingLogo->SetSprite(logo);
    loadingBar->ResetProgress();
    loadingBar->UpdateProgress(1);
}

}  // namespace colony
