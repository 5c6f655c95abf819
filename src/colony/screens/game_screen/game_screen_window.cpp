/*
 * Wires three buttons to their actions: win, lose or show an interstitial. A click passes from the
 * button to an event of the view, and from there to the controller, which starts window changes as
 * tasks and does not wait for them.
 */
#include "colony/screens/game_screen/game_screen_window.h"

#include "colony/screens/game_screen/level_controller.h"
#include "core/windows/window_commands.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ads_service.h"

namespace colony {

class RestartWindowController;
class VictoryWindowController;

void GameScreenWindowView::OnLoad() {
    // `std::ref` makes the button raise the view's own event; a copy would not reach the
    // controller's subscribers.
    subscriptions += Find<Button>("victoryButton")->OnClick.Subscribe(std::ref(VictoryButtonClick));
    subscriptions += Find<Button>("looseButton")->OnClick.Subscribe(std::ref(LooseButtonClick));
    subscriptions += Find<Button>("interstitialButton")->OnClick.Subscribe(std::ref(InterstitialButtonClick));
}

template <class Window>
void GameScreenWindowController::SwitchTo() {
    // Both commands are started in this order, and neither is awaited, so the caller runs on
    // before the windows have changed.
    tasks.Run(hideWindow.Create().Execute());
    tasks.Run(showWindow.Create().Execute<Window>());
}

void GameScreenWindowController::DoInitialize() {
    subscriptions += View().VictoryButtonClick.Subscribe([this] {
        SwitchTo<VictoryWindowController>();
        levelController.VictoryLevel();
    });
    subscriptions += View().LooseButtonClick.Subscribe([this] { SwitchTo<RestartWindowController>(); });
    subscriptions += View().InterstitialButtonClick.Subscribe(
        [this] { tasks.Run(adsService.ShowInterstitialAwaitable("main_screen")); });
}

}  // namespace colony
