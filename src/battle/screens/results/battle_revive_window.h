#pragma once

#include "battle/fwd.h"
#include "core/hud/widget_commands.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ScreenFlow;
}

namespace battle {

class AdsButton;
class DelayedButton;
class IBattleMainController;
class TimerBar;

/// A countdown, the revive for a video, and the way on to the lose window.
class BattleReviveWindowView : public BaseAnimatedWindowView {
public:
    void Describe(Archive& archive) override;

    /// The least time between a watched video and the fight's restart.
    float ReviveDelay() const { return reviveDelay; }
    TimerBar& Timer() const { return *timerBar; }
    AdsButton& ReviveButton() const { return *reviveButton; }
    DelayedButton& ContinueButton() const { return *continueButton; }

protected:
    void OnLoad() override;

private:
    float reviveDelay = 1;
    TimerBar* timerBar = nullptr;
    AdsButton* reviveButton = nullptr;
    DelayedButton* continueButton = nullptr;
};

/// Offers a lost fight again for a video, for as long as its countdown runs; declined or run out, the lose window
/// follows. The countdown stands still while the video plays. One outcome for each showing.
class BattleReviveWindowController final : public BaseWindowController<BattleReviveWindowView> {
public:
    BattleReviveWindowController(colony::ScreenFlow& flow, ShowWindowCommandProvider& showWindow,
                                 HideWidgetCommandProvider& hideWidget, CustomAdsService& customAdsService,
                                 GameAnalytics& gameAnalytics, IBattleMainController& battle);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;
    void DoDispose() override { StopTimer(); }

private:
    void LaunchTimer();
    void StopTimer();
    Task<> OnReviveClick();
    void OnContinueClick();
    Task<> ReviveBattle();
    Task<> LoseBattle();

    colony::ScreenFlow* flow = nullptr;
    ShowWindowCommandProvider* showWindow = nullptr;
    HideWidgetCommandProvider* hideWidget = nullptr;
    CustomAdsService* customAdsService = nullptr;
    GameAnalytics* gameAnalytics = nullptr;
    IBattleMainController* battle = nullptr;
    /// The countdown's completion; empty while none runs.
    Subscription countdown;
    unsigned showing = 0;
    bool isDecided = false;
    bool isVideoPlaying = false;
};

}  // namespace battle
