#pragma once

#include "battle/fwd.h"
#include "colony/screens/common/full_screen_view.h"
#include "colony/screens/common/screen_services.h"
#include "core/hud/widget_commands.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ScreenFlow;
}

namespace battle {

class BattleStorageContainer;
class IBattleCurrencyProgress;
class IBattleLevelInfo;
class IBattleMainController;
class IBattleMainEvents;
class IBattleMainModelInfo;

/// The two counters of the battle screen, for this run only: revives left on the level, and losses left before a
/// skip is offered.
class BattleGameWindowModel {
public:
    bool CanRevive() const { return reviveCount > 0; }
    bool ShowSkip() const { return skipCount <= 0; }
    void ReduceReviveTry() { --reviveCount; }
    void RefreshReviveTry();
    void ReduceSkipCounter() { --skipCount; }
    void RefreshSkipCounter();

private:
    int reviveCount = 1;
    int skipCount = 3;
};

/// The battle screen: the arena's two armies, the fight button, the gems, the settings and the bottom bar. The
/// upgrades, the roadmap, the sugar and the health bars are widgets of the HUD beneath it.
class BattleGameWindowView : public FullScreenView {
public:
    void SetViewInteractable(bool isInteractable) override;
    void UpdateGems(SuperNumber gems);

    Event<> OnMapButtonClick;
    Event<> OnSkinsButtonClick;
    Event<> OnColonyButtonClick;
    Event<> OnStoreButtonClick;
    Event<> OnFightButtonClick;
    Event<> OnSettingsButtonClick;

protected:
    void OnLoad() override;

private:
    Button* fightButton = nullptr;
    CanvasGroup* bottomCanvas = nullptr;
    Text* gemText = nullptr;
};

/// The screen through which the player is in the arena. Showing it makes the arena the active scene, plays the
/// battle's music and shows its widgets; its fight button starts the fight, and the fight's end opens the window of
/// its result. The others leave for the colony's screens. Made on its first show, it lives until the game ends.
class BattleGameWindowController : public BaseWindowController<BattleGameWindowView> {
public:
    BattleGameWindowController(DataContainer& dataContainer, ShowWindowCommandProvider& showWindow,
                               ShowModalWindowCommandProvider& showModal, colony::ScreenFlow& flow,
                               CustomAdsService& customAdsService, IBattleMainController& battle,
                               IBattleMainEvents& battleMainEvents, IBattleMainModelInfo& battleMainModelInfo,
                               ShowWidgetCommandProvider& showWidget, HideWidgetCommandProvider& hideWidget,
                               SceneLoader& sceneLoader, GameAnalytics& gameAnalytics,
                               IBattleCurrencyProgress& battleCurrencyProgress, IBattleLevelInfo& battleLevelInfo,
                               GameResourceProvider& resourceProvider, BattleStorageContainer& storageContainer,
                               AntWorldController& world, GameAudioController& audioController);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    void OnWindowDidShown();
    Task<> ForceHide();
    Task<> OnFightButtonClick();
    Task<> OnBattleComplete(bool isWinner);
    /// False if the game lacks that window.
    template <class Window>
    Task<bool> ShowResult();
    Task<> Leave(Tab tab);
    /// Then the no-ads popup over it, if it is due after the advert.
    template <class Window>
    Task<> ShowScreen(bool afterAdvert);
    std::string Sugar() const;

    DataContainer* dataContainer;
    ShowWindowCommandProvider* showWindow;
    ShowModalWindowCommandProvider* showModal;
    colony::ScreenFlow* flow;
    CustomAdsService* customAdsService;
    IBattleMainController* battle;
    IBattleMainEvents* battleMainEvents;
    IBattleMainModelInfo* battleMainModelInfo;
    ShowWidgetCommandProvider* showWidget;
    HideWidgetCommandProvider* hideWidget;
    SceneLoader* sceneLoader;
    GameAnalytics* gameAnalytics;
    IBattleCurrencyProgress* battleCurrencyProgress;
    IBattleLevelInfo* battleLevelInfo;
    GameResourceProvider* resourceProvider;
    BattleStorageContainer* storageContainer;
    AntWorldController* world;
    GameAudioController* audioController;
    const AdsData* adsData = nullptr;
    BattleGameWindowModel model;
    BusyFlag busy;
    BusyFlag::Claim fighting;
};

/// What stands in front during a fight: nothing but the arena and its health bars.
class BattleTempWindowView : public BaseWindowView {};

class BattleTempWindowController : public BaseWindowController<BattleTempWindowView> {};

}  // namespace battle
