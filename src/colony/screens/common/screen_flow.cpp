/*
 * Carries the steps between screens: it moves from tab to tab with an advert between, decides when
 * an advert or the no-ads offer is due, and collects gems or a watched video as the price of a
 * reward. A tap on a tab passes `CanNavigate` and then `ChangeScreen`, which waits for its turn on
 * the window stack before the advert and the new screen. A claim goes through `PayForClaim`, which
 * leans on `CanPayGems` and `WatchVideo`. The class holds only references, so its answers come
 * from the services at the moment of the call.
 */
#include "colony/screens/common/screen_flow.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/tutorials/tutorial_settings_model.h"
#include "colony/world/ant_world_controller.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

// The window types serve here as keys for templates, so a declaration is enough.
class MainScreenWindowController;
class MapWindowController;

namespace {

/// Calls `visit<Controller>()` with the window of a tab.
template <class Visitor>
auto WithWindowOf(Tab tab, Visitor visit) {
    // The return type is deduced, so `visit` must give the same type for each window. Colony
    // leaves the switch and gets the main screen.
    switch (tab) {
        case Tab::Map:
            return visit.template operator()<MapWindowController>();
        case Tab::Skins:
            return visit.template operator()<boosters::SkinsWindowController>();
        case Tab::Battle:
            return visit.template operator()<battle::BattleGameWindowController>();
        case Tab::Shop:
            return visit.template operator()<shop::ShopWindowController>();
        case Tab::Colony:
            break;
    }
    return visit.template operator()<MainScreenWindowController>();
}

}  // namespace

ScreenFlow::ScreenFlow(Log& log, ShowWindowCommandProvider& showWindow, ShowModalWindowCommandProvider& showModal,
                       const WindowStackQuery& windows, WindowCatalog& catalog, CustomAdsService& ads,
                       GameAnalytics& analytics, GameRemoteConfig& remoteConfig, GameResourceProvider& resources,
                       EconomyModelContainer& economy, AntWorldController& world,
                       TutorialSettingsModel& tutorialSettings, IPopupProvider& popups,
                       IBattleCurrencyProgress& battleCurrency)
    : log(log),
      showWindow(showWindow),
      showModal(showModal),
      windows(windows),
      catalog(catalog),
      ads(ads),
      analytics(analytics),
      remoteConfig(remoteConfig),
      resources(resources),
      economy(economy),
      world(world),
      tutorialSettings(tutorialSettings),
      popups(popups),
      battleCurrency(battleCurrency) {}

bool ScreenFlow::IsBattleModUnlocked() const {
    return economy.ExperienceModel().Level() >= tutorialSettings.MinColonyLevel();
}

bool ScreenFlow::IsInFront(Tab tab) const {
    return WithWindowOf(tab, [this]<class T>() { return windows.IsOnTop<T>(); });
}

bool ScreenFlow::CanNavigate(Tab tab) const {
    // The front check comes first, so a tap on the current tab is refused whatever else holds.
    // Only the battle tab has a level to reach as well.
    if (IsInFront(tab) || !WithWindowOf(tab, [this]<class T>() { return Has<T>(); })) return false;
    return tab != Tab::Battle || IsBattleModUnlocked();
}

Task<> ScreenFlow::Navigate(Tab tab) {
    if (!CanNavigate(tab)) co_return;
    if (tab == Tab::Battle) {
        // Reported before the change starts, so it is sent even if the advert or the wait for a
        // turn holds the screen back.
        analytics.BattleModeOpened(battleCurrency.SoftCurrency().ToLine());
    }
    co_await ChangeScreen(tab);
}

Task<> ScreenFlow::ChangeScreen(Tab tab, const IWindowController* from) {
    // The advert belongs to the change, so it too waits for the popups that stand to close.
    co_await windows.Turn(from);
    // The result is kept until the new screen is up, because the no-ads offer is to open over that
    // screen and not over the one being left.
    const bool shown = co_await ads.ShowInterstitialAsync(Placements::ScreenChange);
    co_await WithWindowOf(tab, [this, from]<class T>() {
        return from ? showWindow.Create().Execute<T>(*from) : showWindow.Create().Execute<T>();
    });
    // Over the screen that the advert led to, once a popup that its showing let through has closed.
    if (shown) co_await OfferNoAds(WithWindowOf(tab, [this]<class T>() { return Window<T>(); }));
}

// Away from the first location the level is not looked at. In it, with an `interMinLevel` of 5,
// level 4 gives false and level 5 gives true.
bool ScreenFlow::InterReady(std::optional<int> level) const {
    return world.CurrentLocationId() != FirstLocationId ||
           level.value_or(economy.ExperienceModel().Level()) >= remoteConfig.interMinLevel;
}

Task<> ScreenFlow::ShowInterstitial(std::string placement, const IWindowController* shownBy) {
    if (co_await ads.ShowInterstitialAsync(std::move(placement))) co_await OfferNoAds(shownBy);
}

Task<> ScreenFlow::OfferNoAds(const IWindowController* shownBy) {
    if (!ads.CanShowNoAdsPopup()) co_return;
    // Reset before the wait, so the counter has already started over while the popup is queued or
    // open.
    ads.ResetInterstitialCounter();
    co_await popups.ShowNoAdsPopup(shownBy);
}

Task<> ScreenFlow::ShowInstagramPopup() {
    co_await popups.ShowInstagramPopup();
}

// With a cost of 50 and 30 held, the mini-shop is asked for 20 and the answer is false, even if
// the player buys them there: the caller must ask again. A cost equal to what is held passes.
Task<bool> ScreenFlow::CanPayGems(SuperNumber cost) {
    const SuperNumber held = resources.GetResourceValue(ResourceType::gem);
    if (cost <= held) co_return true;
    co_await popups.ShowMiniShopPopup(cost - held);
    co_return false;
}

Task<bool> ScreenFlow::PayGems(SuperNumber cost) {
    if (!co_await CanPayGems(cost)) co_return false;
    resources.SubtractResource(ResourceType::gem, cost);
    co_return true;
}

Task<bool> ScreenFlow::WatchVideo(std::string placement) {
    try {
        co_return co_await ads.ShowRewardedAsync(std::move(placement));
    } catch (const Cancelled&) {
        // A cancelled task has to end here. Taken for an unwatched video, it would let the caller
        // go on and pay a plain reward.
        throw;
    } catch (const std::exception& error) {
        // Else the window that waits for it would stay locked with no way out.
        log.Error("The video failed: {}", error.what());
    }
    co_return false;
}

// An empty result means that nothing was paid and the caller should leave its offer open.
// Otherwise the result may differ from `chosen`, so the reward must follow the result.
Task<std::optional<ClaimKind>> ScreenFlow::PayForClaim(ClaimKind chosen, std::string placement, SuperNumber gemCost) {
    if (chosen == ClaimKind::Gems) {
        // `CanPayGems` is used instead of `PayGems` so that the acceptance is reported between the
        // check and the payment, and not at all when gems are short.
        if (!co_await CanPayGems(gemCost)) co_return std::nullopt;
        analytics.PopUp(PopUpStates::accept, placement, PopUpAcceptTypes::gems);
        resources.SubtractResource(ResourceType::gem, gemCost);
    } else if (chosen == ClaimKind::Video) {
        // Checked before the report, so a tap on the grey button is not counted as accepted. A
        // video that is started and then abandoned is counted.
        if (!ads.IsRewardedAvailable()) co_return std::nullopt;
        analytics.PopUp(PopUpStates::accept, placement, PopUpAcceptTypes::rewarded);
        if (!co_await WatchVideo(placement)) co_return ClaimKind::Plain;
    }
    co_return chosen;
}

}  // namespace colony
