#pragma once

#include "core/numbers/super_number.h"
#include "core/shared_enums.h"
#include "engine/async/task_scope.h"
#include "services/analytics/analytics_interfaces.h"
#include "services/analytics/analytics_names.h"

namespace services {

class InstallReffererBridge;
struct AnalyticsData;

/// The catalogue of the game's analytics events, one method for each. Without consent they do nothing, and no network
/// can make one throw. One for the project.
class GameAnalytics {
public:
    GameAnalytics(IAnalyticsService& analyticsService, DataContainer& dataContainer, IAnalyticsBackEnd& backEnd,
                  IStore& store, InstallReffererBridge& referrer, Scheduler& scheduler);

    void Init() { analyticsService.Init(); }
    /// Raises, after a few seconds and once the player has allowed analytics, the install events that no network has
    /// taken yet.
    void TrackInstall() { tasks.Run(RaiseInstallEvents()); }

    /// `acceptType` counts only when the popup is accepted.
    void PopUp(PopUpStates state, const std::string& popUpName,
               PopUpAcceptTypes acceptType = PopUpAcceptTypes::rewarded);
    void TrackAdAnalytics(std::string_view eventName, const std::string& placement,
                          const AnalyticsParameters& additionalParameters = {});

    void TrackAB(const std::string& segment);
    void StartLevel();
    void CompleteLevel();
    void Upgrade(UpgradeTypes upgrade, ResourceType resource, SuperNumber cost, float level);
    void ShopOpen();
    void ShopClose();
    void ColonyLevelUp(int level);
    void AntAdded(int index);
    void TutorialComplete(const std::string& stepName);
    void MapOpen();
    void LocationUnlocked(const std::string& locationId);
    void LocationCompleted();
    void SkinOpened(AntSkin skin);

    /// `currency` is the sugar as text. Battles are counted from 0 here, and from 1 in the events.
    void BattleModeOpened(const std::string& currency);
    void BattleModeClosed(const std::string& currency);
    void BattleModeStartFight(const std::string& currency, int battleNumber);
    void BattleModeCompleteFight(const std::string& currency, int battleNumber);
    void BattleModeFailFight(const std::string& currency, int battleNumber);
    void BattleModeSkipBattle(const std::string& currency, int battleNumber);
    void BattleModeUpgrade(const std::string& sugarMinus, const std::string& sugar, int upgradeLevel,
                           BattleModeUpgradeTypes upgradeType);

    /// In seconds.
    void LoadingScreenShown(double duration);
    void GdprShow();
    void GdprSet(const std::string& placement, bool adsOn, bool analyticsOn);

private:
    static constexpr int DelayMs = 5000;

    Task<> RaiseInstallEvents();
    /// False if the player withdrew the consent meanwhile, and an event is still to be raised.
    Task<bool> RaiseMissingInstallEvents(AnalyticsData* data);
    /// Tells whether the networks have taken the event: without consent, none does.
    bool RaiseIfTracked(std::string_view eventName, const AnalyticsParameters& parameters);
    void Raise(std::string_view eventName, const AnalyticsParameters& parameters = {}) {
        analyticsService.Track(eventName, parameters);
    }

    IAnalyticsService& analyticsService;
    DataContainer& dataContainer;
    IAnalyticsBackEnd& backEnd;
    IStore& store;
    InstallReffererBridge& referrer;
    TaskScope tasks;
};

}  // namespace services
