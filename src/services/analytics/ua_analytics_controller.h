#pragma once

#include "engine/di/container.h"
#include "services/colony_queries.h"

namespace services {

class AppsFlyerAnalyticsNetwork;
class FirebaseAnalyticsNetwork;
struct AnalyticsData;
struct UaAnalyticsData;

/// Counts sessions, colony levels and ads, and reports the round numbers straight to two networks, outside the
/// catalogue. It lives in the colony's scene.
class UaAnalyticsController : public IInitializable, public IDisposable {
public:
    UaAnalyticsController(Lazy<ILevelUpSource> levelUps, DataContainer& dataContainer, AdsService& adsService,
                          AppsFlyerAnalyticsNetwork& attribution, FirebaseAnalyticsNetwork& analytics, GameClock& clock,
                          Log& log);

    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }

private:
    void AddSession();
    void AddLevel();
    void AddAds();
    void Send(const std::string& eventName);

    Lazy<ILevelUpSource> levelUps;
    AdsService& adsService;
    AppsFlyerAnalyticsNetwork& attribution;
    FirebaseAnalyticsNetwork& analytics;
    GameClock& clock;
    Log& log;
    UaAnalyticsData& data;
    AnalyticsData& aData;
    Subscriptions subscriptions;
};

}  // namespace services
