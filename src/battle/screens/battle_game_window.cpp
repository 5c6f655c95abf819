/*
 * Runs the battle screen from one fight to the next: it shows the arena's widgets, starts the
 * fight, answers its end and leaves for other screens. The view turns clicks into its own events,
 * and the controller answers them with coroutines run in its task scope. A fight takes the busy
 * flag at the tap and gives it back when the battle-complete event arrives, so those two handlers
 * work as a pair. The model's counters, moved by battle events and results, decide whether a
 * revive or a skip can be offered.
 */
#include "battle/screens/battle_game_window.h"

#include "battle/flow/battle_game_constants.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/flow/battle_main_interfaces.h"
#include "battle/flow/battle_main_model.h"
#include "battle/nests/playable_storage.h"
#include "battle/widgets/battle_hud_widgets.h"
#include "battle/widgets/power_up_widget.h"
#include "battle/widgets/upgrade_widget.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/world/ant_world_controller.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/scene_loader.h"
#include "core/windows/window_commands.h"
#include "engine/async/when.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ads_data.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace colony {
// These windows are used below only as template arguments, so they are declared here by name.
class MainScreenWindowController;
class MapWindowController;
}  // namespace colony

namespace battle {

class BattleLoseWindowController;
class BattleReviveWindowController;
class BattleVictoryBossWindowController;
class BattleVictoryNormalWindowController;

void BattleGameWindowModel::RefreshReviveTry() {
    reviveCount = BattleGameConstants::REVIVES_COUNT;
}

void BattleGameWindowModel::RefreshSkipCounter() {
    skipCount = BattleGameConstants::LEVELS_BEFORE_SKIP;
}

void BattleGameWindowView::OnLoad() {
    fightButton = Find<Button>("fightButton");
    bottomCanvas = &BottomBar().GetNode().Get<CanvasGroup>();
    gemText = Find<Text>("gems/amount");
    // The inner lambda keeps a reference to the event it is given, so only events that live as
    // long as the view, such as its own members, may be passed.
    const auto forward = [this](const Event<>& click, const Event<>& event) {
        subscriptions += click.Subscribe([&event] { event(); });
    };
    forward(fightButton->OnClick, OnFightButtonClick);
    forward(Find<Button>("settingsButton")->OnClick, OnSettingsButtonClick);
    subscriptions += BottomBar().OnTabClick.Subscribe([this](Tab tab) {
        // The tab's numeric value is the index, so this order must follow the enum's: 0 fires the
        // map event, 4 the store event, and 3 is null, so that tab does nothing. Values must stay
        // within 0 to 4.
        const std::array<const Event<>*, 5> events = {&OnMapButtonClick, &OnSkinsButtonClick, &OnColonyButtonClick,
                                                      nullptr, &OnStoreButtonClick};
        if (const Event<>* event = events[static_cast<std::size_t>(tab)]) (*event)();
    });
}

void BattleGameWindowView::SetViewInteractable(bool isInteractable) {
    BaseWindowView::SetViewInteractable(isInteractable);
    // Both pointers are filled in OnLoad, so this may be called only once the view has loaded.
    fightButton->interactable = isInteractable;
    bottomCanvas->interactable = isInteractable;
}

void BattleGameWindowView::UpdateGems(SuperNumber gems) {
    gemText->SetText(gems.ToLine());
}

// The services come in as references and are kept as pointers that are not owned: they are not
// null, and they must outlive this controller.
BattleGameWindowController::BattleGameWindowController(
    DataContainer& dataContainer, ShowWindowCommandProvider& showWindow, ShowModalWindowCommandProvider& showModal,
    colony::ScreenFlow& flow, CustomAdsService& customAdsService, IBattleMainController& battle,
    IBattleMainEvents& battleMainEvents, IBattleMainModelInfo& battleMainModelInfo,
    ShowWidgetCommandProvider& showWidget, HideWidgetCommandProvider& hideWidget, SceneLoader& sceneLoader,
    GameAnalytics& gameAnalytics, IBattleCurrencyProgress& battleCurrencyProgress, IBattleLevelInfo& battleLevelInfo,
    GameResourceProvider& resourceProvider, BattleStorageContainer& storageContainer, AntWorldController& world,
    GameAudioController& audioController)
    : dataContainer(&dataContainer),
      showWindow(&showWindow),
      showModal(&showModal),
      flow(&flow),
      customAdsService(&customAdsService),
      battle(&battle),
      battleMainEvents(&battleMainEvents),
      battleMainModelInfo(&battleMainModelInfo),
      showWidget(&showWidget),
      hideWidget(&hideWidget),
      sceneLoader(&sceneLoader),
      gameAnalytics(&gameAnalytics),
      battleCurrencyProgress(&battleCurrencyProgress),
      battleLevelInfo(&battleLevelInfo),
      resourceProvider(&resourceProvider),
      storageContainer(&storageContainer),
      world(&world),
      audioController(&audioController) {}

void BattleGameWindowController::DoInitialize() {
    // Null until this runs, while OnWindowDidShown and OnBattleComplete read it without a check,
    // so initialization has to come before the first show.
    adsData = &dataContainer->GetData<AdsData>();
    BattleGameWindowView& view = View();
    subscriptions += sceneLoader->OnSceneChange.Subscribe([this](SceneType scene) {
        // The battle scene itself must be let through: ShowWindow makes it active just before
        // showing the widgets, and a hide started here would compete with that.
        if (scene != SceneType::Battle) tasks.Run(ForceHide());
    });
    subscriptions += resourceProvider->ResourceUpdated.Subscribe([this](GameResource changed) {
        if (changed.Type == ResourceType::gem) View().UpdateGems(changed.Value);
    });
    subscriptions += view.OnFightButtonClick.Subscribe([this] { tasks.Run(OnFightButtonClick()); });
    subscriptions += view.OnStoreButtonClick.Subscribe([this] { tasks.Run(Leave(Tab::Shop)); });
    subscriptions += view.OnMapButtonClick.Subscribe([this] { tasks.Run(Leave(Tab::Map)); });
    subscriptions += view.OnSkinsButtonClick.Subscribe([this] { tasks.Run(Leave(Tab::Skins)); });
    subscriptions += view.OnColonyButtonClick.Subscribe([this] { tasks.Run(Leave(Tab::Colony)); });
    subscriptions += view.OnSettingsButtonClick.Subscribe(
        [this] { tasks.Run(showModal->Create().Execute<app::SettingsWindowController>()); });
    subscriptions += battleMainEvents->BattleCompleteEvent().Subscribe(
        [this](bool isWinner) { tasks.Run(OnBattleComplete(isWinner)); });
    // The count starts at 1, so one revive event brings it to 0 and CanRevive stays false until a
    // restore event refills it.
    subscriptions += battleMainEvents->BattleReviveEvent().Subscribe([this] { model.ReduceReviveTry(); });
    subscriptions += battleMainEvents->BattleRestoreEvent().Subscribe([this] { model.RefreshReviveTry(); });
    // Paired with OnBattleComplete, which sets it back to false once the widgets are hidden.
    subscriptions += battleMainEvents->BattleStartEvent().Subscribe([this] { storageContainer->SetBattle(true); });
    tasks.Run(hideWidget->Create(false).Execute<BattleHealthWidgetController>());
}

Task<> BattleGameWindowController::ShowWindow() {
    sceneLoader->SetActiveScene(SceneType::Battle);
    audioController->PlayBattleMusic();
    // The gem subscription reports only changes, so the current amount has to be written at each
    // show.
    View().UpdateGems(resourceProvider->GetResourceValue(ResourceType::gem));
    const ShowWidgetCommand show = showWidget->Create(false);
    co_await WhenAll(BaseWindowController::ShowWindow(), show.Execute<BattleUpgradeWidgetController>(),
                     show.Execute<BattleProgressWidgetController>(), show.Execute<BattleCurrencyWidgetController>(),
                     show.Execute<BattleHealthWidgetController>());
    // WhenAll has waited for the window and its four widgets, so the skip offer and the power-ups
    // come in after them.
    OnWindowDidShown();
}

void BattleGameWindowController::OnWindowDidShown() {
    // The skip counter starts at 3 and each lost fight takes one off, 3, 2, 1, 0, so the offer
    // becomes possible after the third loss without a win between. It also needs a rewarded advert
    // that is ready and FreeReward to be off.
    if (model.ShowSkip() && !adsData->FreeReward &&
        customAdsService->IsRewardedAvailable(Placements::BattleModeBattleSkip)) {
        tasks.Run(showWidget->Create(true).Execute<BattleSkipWidgetController>());
    }
    tasks.Run(showWidget->Create(true).Execute<BattlePowerUpWidgetController>());
}

// Hides the four widgets of ShowWindow and the two of OnWindowDidShown together. A widget added to
// either must be added here as well, or it would stay up over the next screen. The skip widget may
// not have been shown when this runs.
Task<> BattleGameWindowController::ForceHide() {
    const HideWidgetCommand hide = hideWidget->Create(false);
    co_await WhenAll(hide.Execute<BattleSkipWidgetController>(), hide.Execute<BattleUpgradeWidgetController>(),
                     hide.Execute<BattleProgressWidgetController>(), hide.Execute<BattleHealthWidgetController>(),
                     hide.Execute<BattleCurrencyWidgetController>(), hide.Execute<BattlePowerUpWidgetController>());
}

std::string BattleGameWindowController::Sugar() const {
    return battleCurrencyProgress->SoftCurrency().ToLine();
}

Task<> BattleGameWindowController::OnFightButtonClick() {
    // A second tap before the screen has gone must not start a second fight; the claim lasts until the fight's end.
    BusyFlag::Claim claim = busy.TryEnter();
    if (!claim) co_return;
    // Moved into the member because a claim left in the local variable would end with this
    // coroutine, just after the fight starts.
    fighting = std::move(claim);
    View().SetViewInteractable(false);
    gameAnalytics->BattleModeStartFight(Sugar(), battleLevelInfo->Level());
    // The hide also takes down the health bars, so it has to finish before they are shown again
    // for the fight.
    co_await ForceHide();
    co_await WhenAll(showWindow->Create().Execute<BattleTempWindowController>(),
                     showWidget->Create(true).Execute<BattleHealthWidgetController>());
    // Last on purpose: the fight begins only when its screen and health bars are in place.
    battle->StartBattle();
}

Task<> BattleGameWindowController::OnBattleComplete(bool isWinner) {
    // Gives back the claim taken by OnFightButtonClick; until then a tap on the fight button
    // returns at once.
    fighting.reset();
    co_await ForceHide();
    storageContainer->SetBattle(false);
    // Stays true on the revive path, which sets nothing, so that path returns below without
    // loading or restoring a battle.
    bool hasResult = true;
    if (isWinner) {
        gameAnalytics->BattleModeCompleteFight(Sugar(), battleLevelInfo->Level());
        co_await hideWidget->Create(true).Execute<BattleHealthWidgetController>();
        // The kind of reward picks the window: gems open the boss victory, any other resource the
        // normal one.
        if (battleMainModelInfo->GenerateReward().resourceType == ResourceType::gem) {
            hasResult = co_await ShowResult<BattleVictoryBossWindowController>();
        } else {
            hasResult = co_await ShowResult<BattleVictoryNormalWindowController>();
        }
        // A win starts the count of losses towards the skip offer again.
        model.RefreshSkipCounter();
    } else if (model.CanRevive() && !adsData->FreeReward &&
               customAdsService->IsRewardedAvailable(Placements::BattleModeRevivePopup) &&
               flow->Has<BattleReviveWindowController>()) {
        // ForceHide above has just taken the health bars down, and they are wanted again behind
        // the revive window.
        co_await showWidget->Create(false).Execute<BattleHealthWidgetController>();
        co_await showWindow->Create().Execute<BattleReviveWindowController>();
        // A fight that ends in a revive offer counts as a loss too, so losing again after the
        // revive takes off a second one.
        model.ReduceSkipCounter();
    } else {
        co_await hideWidget->Create(true).Execute<BattleHealthWidgetController>();
        hasResult = co_await ShowResult<BattleLoseWindowController>();
        model.ReduceSkipCounter();
    }
    // With a result window open, the next step is not taken here.
    if (hasResult) co_return;
    // A game without the result windows comes straight back here, on the next level or the same one.
    if (isWinner) {
        battle->LoadNextBattle();
    } else {
        battle->RestoreBattle();
    }
    // Comes after the battle is loaded or restored. Showing this same window runs ShowWindow
    // again, which brings the widgets back and weighs the skip offer with the new count.
    co_await showWindow->Create().Execute<BattleGameWindowController>();
}

template <class Window>
Task<bool> BattleGameWindowController::ShowResult() {
    if (!flow->Has<Window>()) co_return false;
    co_await showWindow->Create().Execute<Window>();
    co_return true;
}

Task<> BattleGameWindowController::Leave(Tab tab) {
    // A game without its shop stays here, as the other screens do.
    if (tab == Tab::Shop && !flow->Has<shop::ShopWindowController>()) co_return;
    // A visit to the skins is not reported as leaving the battle mode.
    if (tab != Tab::Skins) gameAnalytics->BattleModeClosed(Sugar());
    // Remembers whether an advert was really shown, because the no-ads offer follows only then.
    const bool shown = co_await customAdsService->ShowInterstitialAsync(Placements::ScreenChange);
    // The arena stays in front while the shop is open.
    if (tab != Tab::Shop) co_await ForceHide();
    switch (tab) {
        case Tab::Map:
            co_await ShowScreen<colony::MapWindowController>(shown);
            break;
        case Tab::Skins:
            co_await ShowScreen<boosters::SkinsWindowController>(shown);
            break;
        case Tab::Shop:
            co_await ShowScreen<shop::ShopWindowController>(shown);
            break;
        // The colony tab lands here, the only other one that DoInitialize passes in.
        default:
            co_await showWindow->Create().Execute<colony::MainScreenWindowController>();
            // A level eaten while the player was away moves on now.
            if (world->IsPaused()) world->FinishLevel();
            // The same offer as in ShowScreen, written out because the level has to be finished
            // between showing the screen and making the offer.
            if (shown) co_await flow->OfferNoAds(flow->Window<colony::MainScreenWindowController>());
            break;
    }
}

template <class Window>
Task<> BattleGameWindowController::ShowScreen(bool afterAdvert) {
    co_await showWindow->Create().Execute<Window>();
    // Over the screen that the advert led to.
    if (afterAdvert) co_await flow->OfferNoAds(flow->Window<Window>());
}

}  // namespace battle
