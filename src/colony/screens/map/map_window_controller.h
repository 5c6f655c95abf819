#pragma once

#include "colony/screens/map/map_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class ScreenFlow;

/// Travel between locations. Opened on a location that has just been completed, it travels on by itself.
class MapWindowController : public BaseWindowController<MapWindowView> {
public:
    MapWindowController(ScreenFlow& flow, AntWorldController& world, GameAnalytics& analytics, SceneLoader& sceneLoader,
                        DataContainer& dataContainer);

    Task<> ShowWindow() override;
    /// Does nothing for the current location or a locked one.
    void ChangeLocation(const std::string& id);

protected:
    void DoInitialize() override;

private:
    /// After a location's end, the player sees the next one open before the travel there.
    Task<> UnlockLocationCheck();
    bool IsLocked(const std::string& id) const;
    Task<> Travel(std::string id);
    Task<> OpenMainScreen();

    ScreenFlow* flow = nullptr;
    AntWorldController* world = nullptr;
    GameAnalytics* analytics = nullptr;
    SceneLoader* sceneLoader = nullptr;
    WorldSaveData* save = nullptr;
};

}  // namespace colony
