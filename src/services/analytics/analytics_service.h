#pragma once

#include "engine/di/container.h"
#include "services/analytics/analytics_interfaces.h"
#include "services/colony_queries.h"

namespace services {

/// What every event says of the moment and of the player's progress.
class CommonParametersProvider {
public:
    CommonParametersProvider(IClock& clock, Lazy<IProgressSource> progress) : clock(clock), progress(progress) {}

    AnalyticsParameters GetCommonParameters(std::string_view eventName) const;

private:
    IClock& clock;
    Lazy<IProgressSource> progress;
};

/// Hands each event to every bound network, or drops it while there is no consent. A network that throws is logged,
/// and disturbs neither the others nor the caller.
class AnalyticsService final : public IAnalyticsService {
public:
    AnalyticsService(All<IAnalyticsNetwork> networks, CommonParametersProvider& commonParametersProvider, Log& log)
        : networks(std::move(networks.items)), commonParametersProvider(commonParametersProvider), log(log) {}

    std::string_view Name() const override { return "AnalyticsService"; }
    void Init() override;
    void Track(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void ShareData(bool status) override;
    bool IsTracking() const override { return trackAnalytics; }
    const Event<>& OnTrackingAllowed() const override { return trackingAllowed; }

private:
    void ForEachNetwork(std::string_view action, const std::function<void(IAnalyticsNetwork&)>& call);

    std::vector<IAnalyticsNetwork*> networks;
    CommonParametersProvider& commonParametersProvider;
    Log& log;
    bool trackAnalytics = false;
    Event<> trackingAllowed;
};

}  // namespace services
