/*
 * Declares a window for ending a level by hand: the view turns button clicks into events, and the
 * controller answers them with a window change, a level call or an advert.
 */
#pragma once

#include "colony/fwd.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class LevelController;

struct GameScreenWindowModel {};

class GameScreenWindowView : public BaseWindowView {
public:
    // Raised from the buttons that `OnLoad` finds; the controller subscribes in `DoInitialize`.
    Event<> VictoryButtonClick;
    Event<> LooseButtonClick;
    Event<> InterstitialButtonClick;

protected:
    void OnLoad() override;
};

/// Wins or loses a level by hand, or shows an interstitial. No flow of the game opens it.
class GameScreenWindowController : public BaseWindowController<GameScreenWindowView> {
public:
    GameScreenWindowController(LevelController& levelController, ShowWindowCommandProvider& showWindow,
                               HideWindowCommandProvider& hideWindow, AdsService& adsService)
        : levelController(levelController), showWindow(showWindow), hideWindow(hideWindow), adsService(adsService) {}

protected:
    void DoInitialize() override;

private:
    // Defined in the .cpp file, so only code there can use it with a new window type.
    template <class Window>
    void SwitchTo();

    // Held by reference, so these services must outlive the controller.
    LevelController& levelController;
    ShowWindowCommandProvider& showWindow;
    HideWindowCommandProvider& hideWindow;
    AdsService& adsService;
};

}  // namespace colony
