/*
 * Sends events and options straight to the Amplitude and AppsFlyer SDKs, with no buffer in
 * between. Both networks set the SDK's consent option before they ask for its start, and run the
 * start as a task in their own scope. AppsFlyer events pass an allow-list and turn into text on
 * the way, while milestones skip both steps.
 */
#include "services/analytics/networks/direct_networks.h"

#include "engine/assets/archive.h"
#include "engine/host/host.h"

namespace services {

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

struct AsText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return std::string(TrueOrFalse(value)); }
    std::string operator()(const EnumParameter& value) const { return value.name; }
    // Takes what the overloads above don't match exactly. An int comes here rather than converting
    // to bool, so 7 gives "7".
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

AmplitudeAnalyticsNetwork::AmplitudeAnalyticsNetwork(IAnalyticsBackEnd& backEnd, Config& config, Scheduler& scheduler)
    : AnalyticsNetwork("AmplitudeAnalyticsNetwork", backEnd),
      apiKeyAndroid(config.Get("apiKeyAndroid")),
      tasks(scheduler) {}

void AmplitudeAnalyticsNetwork::Init() {
    ApplyConsent();
    tasks.Run(StartSdkOrFail({.key = apiKeyAndroid}));
    SetOption("logging", true);
}

void AttributionSettings::Describe(Archive& archive) {
    archive.Field("applicationId", applicationId);
    archive.Field("placements", placements);
}

AppsFlyerAnalyticsNetwork::AppsFlyerAnalyticsNetwork(IAnalyticsBackEnd& backEnd, AttributionSettings& settings,
                                                     Config& config, Scheduler& scheduler)
    : AnalyticsNetwork("AppsFlyerAnalyticsNetwork", backEnd),
      settings(settings),
      developerKey(config.Get("attributionDeveloperKey")),
      tasks(scheduler) {}

void AppsFlyerAnalyticsNetwork::PrepareNetwork() {
    // RequestIdfa and Init both lead here, and the first call wins. The flag is set before the
    // start, so a failed start is not tried again by a later call.
    if (std::exchange(isPrepared, true)) return;
    SetOption("debug", IsDebugBuild);
    ApplyConsent();
    tasks.Run(StartSdkOrFail({developerKey, settings.applicationId}));
}

void AppsFlyerAnalyticsNetwork::Forward(std::string_view eventName, const AnalyticsParameters& parameters) {
    const auto& allowed = settings.placements;
    // Whole names must match, and an empty list lets nothing through.
    if (std::find(allowed.begin(), allowed.end(), eventName) == allowed.end()) return;
    AnalyticsParameters texts;
    for (const auto& [name, value] : parameters) texts[name] = std::visit(AsText(), value);
    Send(eventName, texts);
}

}  // namespace services
