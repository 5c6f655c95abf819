#pragma once

#include <optional>

#include "engine/async/task.h"
#include "services/consent/gdpr_model.h"

namespace services {

struct GdprLinksSettings;

/// The answer of the consent check.
struct GdprResponse {
    /// "none", or absent, where the player need not be asked.
    std::optional<std::string> dialogType;
    int minAge = 0;
    std::string country;

    void Describe(Archive& archive);
};

/// The consent check's request. Whatever goes wrong, the answer is to ask the player.
class WWWTask {
public:
    WWWTask(Web& web, Log& log) : web(web), log(log) {}

    Task<GdprResponse> WebRequest(std::string url);

private:
    Web& web;
    Log& log;
};

/// Decides whether the player must be asked, and announces each consent as it becomes known.
class GdprController {
public:
    GdprController(GdprModel& gdprModel, WWWTask& wwwTask, GdprLinksSettings& settings, GameAnalytics& gameAnalytics);

    /// True if the dialog must be shown. If not, both consents have been announced by the time it ends.
    Task<bool> GetGdprState();
    void AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData);

    Event<> PrivacyPolicyAccepted;
    Event<bool> ShareAdvertisementDataValueSet;
    Event<bool> ShareAnalyticsDataValueSet;

private:
    void Announce(bool advertising, bool analytics) const;

    GdprModel& gdprModel;
    WWWTask& wwwTask;
    const GdprLinksSettings& settings;
    GameAnalytics& gameAnalytics;
    Subscriptions subscriptions;
};

}  // namespace services
