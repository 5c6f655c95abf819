/*
 * Turns what happens in the game into named events with parameters, and hands them to the
 * analytics service through `Raise`. Most methods send one event at once and keep no state. The
 * install events are different: a task waits for a delay and for consent, raises those whose flags
 * in `AnalyticsData` are still unset, and starts over if consent is withdrawn on the way. The
 * service adds level, location and currencies at the moment of the call, so the time of a call
 * decides which progress is reported.
 */
#include "services/analytics/game_analytics.h"

#include "core/numbers/number_format.h"
#include "core/saves/data_container.h"
#include "engine/async/when.h"
#include "engine/host/store.h"
#include "services/ads/ads_data.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/install_refferer_bridge.h"

namespace services {

namespace {

// Gives the member as it is spelled in the code, so renaming a member changes the reported value.
std::string NameOf(auto member) {
    return std::string(EnumName(member));
}

std::string OnOrOff(bool on) {
    return on ? Values::On : Values::Off;
}

// Shared by the four fight events so that they count alike: index 0 is sent as battle 1, index 4
// as battle 5.
AnalyticsParameters FightParameters(const std::string& currency, int battleNumber) {
    return {{Parameters::Sugar, currency}, {Parameters::BattleNumber, battleNumber + 1}};
}

}  // namespace

GameAnalytics::GameAnalytics(IAnalyticsService& analyticsService, DataContainer& dataContainer,
                             IAnalyticsBackEnd& backEnd, IStore& store, InstallReffererBridge& referrer,
                             Scheduler& scheduler)
    : analyticsService(analyticsService),
      dataContainer(dataContainer),
      backEnd(backEnd),
      store(store),
      referrer(referrer),
      tasks(scheduler) {}

Task<> GameAnalytics::RaiseInstallEvents() {
    // 5000 / 1000.0 gives 5 seconds, measured in unscaled time, so a stopped game does not hold it
    // up.
    co_await tasks.DelayUnscaled(DelayMs / 1000.0);
    AnalyticsData& data = dataContainer.GetData<AnalyticsData>();
    // A new player is usually still on the consent dialog: the events wait for analytics to be allowed, in this run or
    // a later one.
    for (;;) {
        while (!analyticsService.IsTracking()) co_await WhenRaised(analyticsService.OnTrackingAllowed());
        // False means that consent went away while the referrer was being asked. The loop then
        // waits for consent again, and the flags already set keep the finished events from being
        // repeated.
        const bool raised = co_await RaiseMissingInstallEvents(&data);
        if (raised) co_return;
    }
}

// Goes through the three events in order and sets a flag only if tracking was on when its event
// was raised. It can therefore be called again after a partial run: with only the first flag set,
// it starts at the referrer request.
Task<bool> GameAnalytics::RaiseMissingInstallEvents(AnalyticsData* data) {
    if (!data->IsInstallTracked) {
        data->IsInstallTracked = RaiseIfTracked(Events::Install, {{Parameters::DeviceId, backEnd.AttributionId()}});
    }
    if (!data->IsInstallAsoTracked) {
        // The wait can be long, and consent may change during it, which is why `RaiseIfTracked`
        // checks again afterwards.
        const std::string details = co_await referrer.GetAttributionDetails();
        data->IsInstallAsoTracked = RaiseIfTracked(
            Events::InstallAso, {{Parameters::DeviceId, backEnd.AttributionId()}, {Parameters::StoreAdJson, details}});
    }
    // Read after the wait above, so that an answer the player gave in the meantime counts.
    const TrackingStatus status = store.GetTrackingStatus();
    if (!data->IsIdfaShown && status != TrackingStatus::NOT_DETERMINED) {
        data->IsIdfaShown = RaiseIfTracked(Events::IdfaShow, {{Parameters::IdfaStatus, EnumParameter{NameOf(status)}}});
    }
    // An undetermined status does not keep the task alive. With both install flags set and that
    // status the result is true, and the third event is left for a later `TrackInstall`.
    co_return data->IsInstallTracked && data->IsInstallAsoTracked &&
        (data->IsIdfaShown || status == TrackingStatus::NOT_DETERMINED);
}

// Guards the flags: `Track` drops an event silently without consent, and a flag set then would
// lose the event for good.
bool GameAnalytics::RaiseIfTracked(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (!analyticsService.IsTracking()) return false;
    Raise(eventName, parameters);
    return true;
}

void GameAnalytics::PopUp(PopUpStates state, const std::string& popUpName, PopUpAcceptTypes acceptType) {
    if (state != PopUpStates::accept) {
        return Raise(state == PopUpStates::show ? Events::ShowPopup : Events::SkipPopup,
                     {{Parameters::PopupName, popUpName}});
    }
    // With `FreeReward` the reward is given under another type: a popup accepted as `rewarded`,
    // which is also the default argument, is reported as `inapp_noads`.
    if (acceptType == PopUpAcceptTypes::rewarded && dataContainer.GetData<AdsData>().FreeReward) {
        acceptType = PopUpAcceptTypes::inapp_noads;
    }
    Raise(Events::AcceptPopup, {{Parameters::PopupName, popUpName}, {Parameters::AcceptType, NameOf(acceptType)}});
}

void GameAnalytics::TrackAdAnalytics(std::string_view eventName, const std::string& placement,
                                     const AnalyticsParameters& additionalParameters) {
    AnalyticsParameters parameters{{Parameters::Placement, placement}};
    // Copied second, so an additional parameter named `placement` would replace the argument.
    for (const auto& [name, value] : additionalParameters) parameters[name] = value;
    Raise(eventName, parameters);
}

void GameAnalytics::TrackAB(const std::string& segment) {
    Raise(Events::AbSegment, {{Parameters::SegmentName, segment}});
}

// Names no level. The level comes from the progress read during the call, so progress must already
// stand at the level that starts.
void GameAnalytics::StartLevel() {
    Raise(Events::StartLevel);
}

void GameAnalytics::CompleteLevel() {
    Raise(Events::CompleteLevel);
}

void GameAnalytics::Upgrade(UpgradeTypes upgrade, ResourceType resource, SuperNumber cost, float level) {
    Raise(Events::UpgradeItem, {{Parameters::ItemName, NameOf(upgrade)},
                                {Parameters::ResourceType, NameOf(resource)},
                                {Parameters::CoinMinus, cost.ToLine()},
                                {Parameters::UpgradePercent, level}});
}

void GameAnalytics::ShopOpen() {
    Raise(Events::ShopOpen);
}

void GameAnalytics::ShopClose() {
    Raise(Events::ShopClose);
}

void GameAnalytics::ColonyLevelUp(int level) {
    Raise(Events::LevelUp, {{Parameters::LevelUpNumber, level}});
}

void GameAnalytics::AntAdded(int index) {
    Raise(Events::AntBorn, {{Parameters::AntNumber, index}});
}

void GameAnalytics::TutorialComplete(const std::string& stepName) {
    Raise(Events::TutorialStep, {{Parameters::StepName, stepName}});
}

void GameAnalytics::MapOpen() {
    Raise(Events::MapOpen);
}

void GameAnalytics::LocationUnlocked(const std::string& locationId) {
    Raise(Events::UnlockLocation, {{Parameters::LocationId, locationId}});
}

// Takes no location, unlike `LocationUnlocked`: the common parameters supply the current one, so
// call this before progress moves on.
void GameAnalytics::LocationCompleted() {
    Raise(Events::CompleteLocation);
}

void GameAnalytics::SkinOpened(AntSkin skin) {
    Raise(Events::OpenSkin, {{Parameters::ItemName, NameOf(skin)}});
}

void GameAnalytics::BattleModeOpened(const std::string& currency) {
    Raise(Events::BattleOpen, {{Parameters::Sugar, currency}});
}

void GameAnalytics::BattleModeClosed(const std::string& currency) {
    Raise(Events::BattleClose, {{Parameters::Sugar, currency}});
}

void GameAnalytics::BattleModeStartFight(const std::string& currency, int battleNumber) {
    Raise(Events::StartBattle, FightParameters(currency, battleNumber));
}

void GameAnalytics::BattleModeCompleteFight(const std::string& currency, int battleNumber) {
    Raise(Events::CompleteBattle, FightParameters(currency, battleNumber));
}

void GameAnalytics::BattleModeFailFight(const std::string& currency, int battleNumber) {
    Raise(Events::FailBattle, FightParameters(currency, battleNumber));
}

void GameAnalytics::BattleModeSkipBattle(const std::string& currency, int battleNumber) {
    Raise(Events::SkipBattle, FightParameters(currency, battleNumber));
}

// The level is sent as given, without the 1 that `FightParameters` adds to battle numbers.
void GameAnalytics::BattleModeUpgrade(const std::string& sugarMinus, const std::string& sugar, int upgradeLevel,
                                      BattleModeUpgradeTypes upgradeType) {
    Raise(Events::UpgradeBattle, {{Parameters::ItemName, NameOf(upgradeType)},
                                  {Parameters::SugarMinus, sugarMinus},
                                  {Parameters::UpgradeLevel, upgradeLevel},
                                  {Parameters::Sugar, sugar}});
}

// Sent as text with a leading space and at most two decimals: 2.5 becomes " 2.5".
void GameAnalytics::LoadingScreenShown(double duration) {
    Raise(Events::LoadingScreen, {{Parameters::TimeSpent, " " + FormatNumber(duration, "0.##")}});
}

void GameAnalytics::GdprShow() {
    Raise(Events::GdprShow);
}

// Dropped if tracking is already off, so a choice that turns analytics off is reported only when
// this runs before the consent is withdrawn.
void GameAnalytics::GdprSet(const std::string& placement, bool adsOn, bool analyticsOn) {
    Raise(Events::GdprSaved, {{Parameters::Source, placement},
                              {Parameters::Advertising, OnOrOff(adsOn)},
                              {Parameters::Analytics, OnOrOff(analyticsOn)}});
}

}  // namespace services
