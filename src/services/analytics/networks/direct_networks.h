#pragma once

#include "engine/async/task_scope.h"
#include "services/analytics/networks/analytics_network.h"

/// The networks whose SDKs take an event at any time.
namespace services {

class AmplitudeAnalyticsNetwork final : public AnalyticsNetwork {
public:
    AmplitudeAnalyticsNetwork(IAnalyticsBackEnd& backEnd, Config& config, Scheduler& scheduler);

    void Init() override;

private:
    /// The SDK's own session events do not pass our gate.
    void ApplyConsent() override { SetOption("sessionEvents", IsSharing()); }

    std::string apiKeyAndroid;
    TaskScope tasks;
};

class AppMetricaAnalyticsNetwork final : public AnalyticsNetwork {
public:
    explicit AppMetricaAnalyticsNetwork(IAnalyticsBackEnd& backEnd)
        : AnalyticsNetwork("AppMetricaAnalyticsNetwork", backEnd) {}

private:
    void ApplyConsent() override { SetOption("statisticsSending", IsSharing()); }
};

struct AttributionSettings {
    std::string applicationId;
    /// The names of the events that the network passes on.
    std::vector<std::string> placements;

    void Describe(Archive& archive);
};

/// The attribution network. It takes only the events of its allow-list, with every value as text, and the milestones.
class AppsFlyerAnalyticsNetwork final : public AnalyticsNetwork {
public:
    AppsFlyerAnalyticsNetwork(IAnalyticsBackEnd& backEnd, AttributionSettings& settings, Config& config,
                              Scheduler& scheduler);

    /// Gives the SDK its account, once. It stays stopped until there is consent.
    void PrepareNetwork();
    void Init() override { PrepareNetwork(); }
    void TrackMilestone(std::string_view eventName) { Send(eventName, {}); }

private:
    void Forward(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void ApplyConsent() override { SetOption("running", IsSharing()); }

    const AttributionSettings& settings;
    std::string developerKey;
    bool isPrepared = false;
    TaskScope tasks;
};

}  // namespace services
