/*
 * Counts sessions, level-ups and shown ads in saved records, and sends an event when a counter
 * lands on a number in its table. Initialize subscribes to ads and levels, then counts one
 * session; the handlers capture the controller and stay until Dispose clears them. The counters
 * are references into the DataContainer's records, so adding to one changes the record itself.
 */
#include "services/analytics/ua_analytics_controller.h"

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "services/ads/ads_service.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/networks/buffered_networks.h"
#include "services/analytics/networks/direct_networks.h"

namespace services {

namespace {

constexpr int SessionCounts[] = {1, 3, 5, 10};
constexpr int LevelsCounts[] = {1, 3, 7, 14, 30, 60};
constexpr int AdsCounts[] = {5, 10, 20, 30, 50, 100};
constexpr double Day = 24 * 60 * 60;

/// Adds one to the counter, and tells whether that is a milestone.
bool Count(int& counter, std::span<const int> milestones) {
    // The counter stops at the largest int instead of overflowing. The tables must stay in
    // ascending order for the binary search. With sessions at 2, this call makes 3 and returns
    // true; the next makes 4 and returns false.
    if (counter < std::numeric_limits<int>::max()) ++counter;
    return std::binary_search(milestones.begin(), milestones.end(), counter);
}

}  // namespace

UaAnalyticsController::UaAnalyticsController(Lazy<ILevelUpSource> levelUps, DataContainer& dataContainer,
                                             AdsService& adsService, AppsFlyerAnalyticsNetwork& attribution,
                                             FirebaseAnalyticsNetwork& analytics, GameClock& clock, Log& log)
    : levelUps(levelUps),
      adsService(adsService),
      attribution(attribution),
      analytics(analytics),
      clock(clock),
      log(log),
      data(dataContainer.GetData<UaAnalyticsData>()),
      aData(dataContainer.GetData<AnalyticsData>()) {}

void UaAnalyticsController::Initialize() {
    subscriptions += adsService.OnAdsShown.Subscribe([this] { AddAds(); });
    // The level source may be missing; sessions and ads are then still counted.
    if (levelUps.TryGet()) subscriptions += levelUps->SubscribeToLevelUp([this] { AddLevel(); });
    AddSession();
}

void UaAnalyticsController::AddSession() {
    if (Count(data.SessionCount, SessionCounts)) Send(fmt::format("session_start_{}", data.SessionCount));

    const int today = std::stoi(clock.LocalNow().Format("%d"));
    if (std::exchange(data.LastSessionDay, today) != today) Send("day_1_session");

    // Needs a full 86400 seconds since installation, in UTC, so a change of time zone does not
    // matter. It is tested only when a session is counted, and the flag is set before sending, so
    // a failure does not bring the event back.
    if (!aData.IsFirstDayTracked && clock.UtcNow() - aData.InstallDateTime >= Day) {
        aData.IsFirstDayTracked = true;
        log.Guarded([&] { attribution.TrackMilestone("day_1_retention"); });
    }
}

void UaAnalyticsController::AddLevel() {
    if (Count(data.ColonyTotalLevel, LevelsCounts)) Send(fmt::format("level_{}_finished", data.ColonyTotalLevel));
}

void UaAnalyticsController::AddAds() {
    if (Count(data.AdsCount, AdsCounts)) Send(fmt::format("ad_performed_inter_{}", data.AdsCount));
}

void UaAnalyticsController::Send(const std::string& eventName) {
    // Guarded on its own, so that a failure in attribution does not keep the event from analytics.
    log.Guarded([&] { attribution.TrackMilestone(eventName); });
    analytics.Track(eventName, {});
}

}  // namespace services
