/*
 * Gives the player of a lost fight a limited time to revive by watching a video, and otherwise
 * leads to the lose window. The continue button and the end of the countdown share one path, while
 * the revive button stops the countdown and waits for the video. Whichever path first sets
 * isDecided settles the showing, and the others check that flag before they act. A number for each
 * showing keeps an opening that was overtaken by a newer one from starting a countdown.
 */
#include "battle/screens/results/battle_revive_window.h"

#include "battle/flow/battle_main_interfaces.h"
#include "battle/screens/results/battle_result_windows.h"
#include "battle/widgets/battle_controls.h"
#include "battle/widgets/battle_hud_widgets.h"
#include "colony/screens/common/screen_flow.h"
#include "core/hud/widget_commands.h"
#include "core/windows/window_commands.h"
#include "engine/async/when.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace battle {

void BattleReviveWindowView::Describe(Archive& archive) {
    archive.Field("reviveDelay", reviveDelay);
}

void BattleReviveWindowView::OnLoad() {
    timerBar = Find<TimerBar>("timerBar");
    reviveButton = Find<AdsButton>("reviveButton");
    continueButton = Find<DelayedButton>("continueButton");
}

BattleReviveWindowController::BattleReviveWindowController(colony::ScreenFlow& flow,
                                                           ShowWindowCommandProvider& showWindow,
                                                           HideWidgetCommandProvider& hideWidget,
                                                           CustomAdsService& customAdsService,
                                                           GameAnalytics& gameAnalytics, IBattleMainController& battle)
    : flow(&flow),
      showWindow(&showWindow),
      hideWidget(&hideWidget),
      customAdsService(&customAdsService),
      gameAnalytics(&gameAnalytics),
      battle(&battle) {}

void BattleReviveWindowController::DoInitialize() {
    subscriptions += View().ReviveButton().onClick.Subscribe([this] { tasks.Run(OnReviveClick()); });
    subscriptions += View().ContinueButton().onClick.Subscribe([this] { OnContinueClick(); });
    subscriptions += customAdsService->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool isAvailable) { View().ReviveButton().SetButtonAvailableState(isAvailable); });
    // The subscription reports changes only, so the button's first state has to be asked for.
    View().ReviveButton().SetButtonAvailableState(customAdsService->IsRewardedAvailable());
}

Task<> BattleReviveWindowController::ShowWindow() {
    // If the window is shown again while this call waits, say showing goes from 3 to 4, the older
    // call wakes with 3, sees 4 and leaves the countdown to the newer one.
    const unsigned thisShowing = ++showing;
    isDecided = false;
    // Continue stays hidden until the countdown starts, so the player cannot skip during the
    // opening animation.
    View().ContinueButton().Hide();
    View().Timer().ResetTimer();
    gameAnalytics->PopUp(PopUpStates::show, Placements::BattleModeRevivePopup);
    co_await BaseWindowController::ShowWindow();
    // The countdown begins once the window has come, unless the player has decided meanwhile.
    if (thisShowing != showing || isDecided) co_return;
    View().ContinueButton().Show();
    LaunchTimer();
}

void BattleReviveWindowController::LaunchTimer() {
    // A countdown that runs already must not complete beside the new one.
    StopTimer();
    countdown = View().Timer().onComplete.Subscribe([this] {
        // Emptied first, so that the StopTimer within OnContinueClick finds nothing to stop on a
        // bar that has already completed.
        countdown.Reset();
        OnContinueClick();
    });
    View().Timer().ActivateTimer();
}

void BattleReviveWindowController::StopTimer() {
    // Makes the call harmless when no countdown runs, which LaunchTimer, OnContinueClick and
    // DoDispose rely on.
    if (!countdown) return;
    countdown.Reset();
    View().Timer().DeactivateTimer();
}

Task<> BattleReviveWindowController::OnReviveClick() {
    // The second flag turns away further taps while a video is on, when nothing is decided yet.
    if (isDecided || isVideoPlaying) co_return;
    if (!customAdsService->IsRewardedAvailable(Placements::BattleModeRevivePopup)) co_return;
    gameAnalytics->PopUp(PopUpStates::accept, Placements::BattleModeRevivePopup);
    StopTimer();  // It stands still while the video plays.
    bool watched = false;
    {
        isVideoPlaying = true;
        // Cleared on leaving the block however the wait ends; left set, it would block the revive
        // button for good.
        const ScopeExit done([this] { isVideoPlaying = false; });
        watched = co_await flow->WatchVideo(Placements::BattleModeRevivePopup);
    }
    // A decision made during the video stands, and the video's result is dropped.
    if (isDecided) co_return;
    if (!watched) {
        LaunchTimer();  // On from where the bar stands.
        co_return;
    }
    // Set before the window starts to close, so a late tap on continue cannot send a revived
    // battle to the lose window.
    isDecided = true;
    co_await ReviveBattle();
}

void BattleReviveWindowController::OnContinueClick() {
    if (isDecided) return;
    // Set before StopTimer and the task, so a tap and the end of the countdown cannot both lose
    // the battle.
    isDecided = true;
    gameAnalytics->PopUp(PopUpStates::skip, Placements::BattleModeRevivePopup);
    StopTimer();
    tasks.Run(LoseBattle());
}

Task<> BattleReviveWindowController::ReviveBattle() {
    battle->ReviveBattle();
    // The fight restarts when the slower of the two is done: with a delay of 1 second, a close of
    // 0.4 seconds still waits the full second, and one of 1.5 seconds sets the pace itself.
    co_await WhenAll(CloseAndShowPrevious(), tasks.Delay(View().ReviveDelay()));
    battle->StartBattle();
}

Task<> BattleReviveWindowController::LoseBattle() {
    // The lose window waits for this one to close; then the health widget goes while the lose
    // window comes.
    co_await CloseAndShowPrevious();
    co_await WhenAll(hideWidget->Create(true).Execute<BattleHealthWidgetController>(),
                     showWindow->Create().Execute<BattleLoseWindowController>());
}

}  // namespace battle
