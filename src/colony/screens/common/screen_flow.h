#pragma once

#include <optional>

#include "colony/screens/common/choices.h"
#include "colony/screens/common/screen_services.h"
#include "core/windows/window_commands.h"
#include "core/windows/window_factories.h"

namespace colony {

class TutorialSettingsModel;

/// The steps that screens share: going to another screen, the ads between, and paying for a reward. One for the
/// interface's scene.
class ScreenFlow {
public:
    ScreenFlow(Log& log, ShowWindowCommandProvider& showWindow, ShowModalWindowCommandProvider& showModal,
               const WindowStackQuery& windows, WindowCatalog& catalog, CustomAdsService& ads, GameAnalytics& analytics,
               GameRemoteConfig& remoteConfig, GameResourceProvider& resources, EconomyModelContainer& economy,
               AntWorldController& world, TutorialSettingsModel& tutorialSettings, IPopupProvider& popups,
               IBattleCurrencyProgress& battleCurrency);

    bool IsBattleModUnlocked() const;
    /// A tap on the bottom bar. It does nothing for the screen in front, a locked battle or a screen the game lacks.
    Task<> Navigate(Tab tab);
    /// Whether `Navigate` would go anywhere.
    bool CanNavigate(Tab tab) const;
    /// An interstitial, the screen, then the no-ads popup if it is due, all in the change's turn on the window stack:
    /// asked by `from`, once that window is in front; else once no popup stands.
    Task<> ChangeScreen(Tab tab, const IWindowController* from = nullptr);
    /// Opens a popup, if the game has it, in its turn: asked by `from`, once that window is in front.
    template <class T>
    Task<> ShowModal(const IWindowController* from = nullptr) {
        if (!Has<T>()) return {};
        return from ? showModal.Create().Execute<T>(*from) : showModal.Create().Execute<T>();
    }
    /// Opens a popup at once over the window in front, for something that that window waits for.
    template <class T>
    Task<> ShowModalOverFront() {
        return Has<T>() ? showModal.Create().ExecuteOverFront<T>() : Task<>();
    }
    template <class T>
    bool Has() const {
        return catalog.Has<T>();
    }

    /// The first location is spared interstitials until the colony has grown. Without a level, at the current one.
    bool InterReady(std::optional<int> level = {}) const;
    /// An interstitial if the ad rules allow one, then the no-ads popup if it is due: over `shownBy`, the window that
    /// shows the ad, or with none (its window has closed) once no popup stands.
    Task<> ShowInterstitial(std::string placement, const IWindowController* shownBy);
    /// The no-ads popup after an interstitial, if it is due; as `ShowInterstitial` opens it.
    Task<> OfferNoAds(const IWindowController* shownBy);
    Task<> ShowInstagramPopup();

    /// True at once if the player holds the gems; otherwise false, after the mini-shop for those missing.
    Task<bool> CanPayGems(SuperNumber cost);
    /// The same, and takes them.
    Task<bool> PayGems(SuperNumber cost);
    /// A rewarded video; one that fails, even by an error, counts as not watched.
    Task<bool> WatchVideo(std::string placement);
    /// Collects the price of a claim and reports a paid one as accepted. Gives the reward that has been earned, which
    /// is the plain one for an abandoned video; nothing if there is no video or too few gems, and the offer still
    /// stands.
    Task<std::optional<ClaimKind>> PayForClaim(ClaimKind chosen, std::string placement, SuperNumber gemCost);

    /// The window of this type, once it has been shown.
    template <class T>
    const IWindowController* Window() const {
        return windows.Find<T>();
    }

private:
    bool IsInFront(Tab tab) const;

    Log& log;
    ShowWindowCommandProvider& showWindow;
    ShowModalWindowCommandProvider& showModal;
    const WindowStackQuery& windows;
    WindowCatalog& catalog;
    CustomAdsService& ads;
    GameAnalytics& analytics;
    GameRemoteConfig& remoteConfig;
    GameResourceProvider& resources;
    EconomyModelContainer& economy;
    AntWorldController& world;
    TutorialSettingsModel& tutorialSettings;
    IPopupProvider& popups;
    IBattleCurrencyProgress& battleCurrency;
};

}  // namespace colony
