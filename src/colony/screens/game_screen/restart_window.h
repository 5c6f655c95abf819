#pragma once

#include "colony/fwd.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class LevelController;
class ScreenFlow;

struct RestartWindowModel {};

class RestartWindowView : public BaseWindowView {
public:
    /// Also raised by a tap anywhere else on the view.
    Event<> RestartButtonListener;
    Event<> ContinueButtonListener;

protected:
    void OnLoad() override;
};

/// After a level of the game screen is lost: start again, or go on for a video.
class RestartWindowController : public BaseWindowController<RestartWindowView> {
public:
    RestartWindowController(ScreenFlow& flow, LevelController& levelController, AdsService& adsService,
                            AdsAvailableService& adsAvailableService)
        : flow(flow),
          levelController(levelController),
          adsService(adsService),
          adsAvailableService(adsAvailableService) {}

protected:
    void DoInitialize() override;

private:
    Task<> Continue();
    void ReturnToGameScreen();

    ScreenFlow& flow;
    LevelController& levelController;
    AdsService& adsService;
    AdsAvailableService& adsAvailableService;
    BusyFlag watching;
};

}  // namespace colony
