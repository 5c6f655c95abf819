/*
 * Offers a lost level again, either from the start or continued for a rewarded video. Both ways
 * end in `ReturnToGameScreen`, and the `watching` flag keeps them from running at once.
 */
#include "colony/screens/game_screen/restart_window.h"

#include "colony/screens/common/screen_flow.h"
#include "colony/screens/game_screen/level_controller.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ads_service.h"

namespace colony {

class GameScreenWindowController;

void RestartWindowView::OnLoad() {
    // The view's root is a button too, so a tap on the background restarts like the restart button
    // does.
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe(std::ref(RestartButtonListener));
    subscriptions += Find<Button>("restartButton")->OnClick.Subscribe(std::ref(RestartButtonListener));
    subscriptions += Find<Button>("continueButton")->OnClick.Subscribe(std::ref(ContinueButtonListener));
}

void RestartWindowController::DoInitialize() {
    subscriptions += View().ContinueButtonListener.Subscribe([this] { tasks.Run(Continue()); });
    subscriptions += View().RestartButtonListener.Subscribe([this] {
        // While a video or the no-ads popup is up, a restart would close this window under the
        // waiting `Continue`.
        if (watching.IsBusy()) return;
        ReturnToGameScreen();
        levelController.RestartLevel();
    });
}

Task<> RestartWindowController::Continue() {
    constexpr char Placement[] = "restart_screen";
    // Held until the coroutine ends, so a second tap gets no claim and stops here.
    const auto claim = watching.TryEnter();
    if (!claim) co_return;
    // With no video to show, the no-ads window opens instead, and this one stays for another
    // choice.
    if (!adsAvailableService.IsRewardedAvailable(Placement))
        co_return co_await flow.ShowModal<shop::NoAdsWindowController>();

    if (co_await adsService.ShowRewardedAwaitable(Placement)) {
        levelController.ContinueLevel();
    } else {
        levelController.RestartLevel();
    }
    ReturnToGameScreen();
}

void RestartWindowController::ReturnToGameScreen() {
    // Neither task is awaited: the caller goes on while the windows change.
    tasks.Run(CloseAndShowPrevious());
    tasks.Run(flow.ShowModal<GameScreenWindowController>());
}

}  // namespace colony
