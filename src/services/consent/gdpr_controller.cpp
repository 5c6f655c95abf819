/*
 * Works out whether to ask for consent and turns stored or fresh choices into events. A player who
 * has already answered costs no request; otherwise the server decides, and a failed request counts
 * as a yes to the dialog. The dialog's answer goes through GdprModel, whose event comes back here
 * to be announced.
 */
#include "services/consent/gdpr_controller.h"

#include "engine/assets/archive.h"
#include "services/analytics/game_analytics.h"
#include "services/consent/gdpr_settings.h"
#include "services/get_json.h"

namespace services {

void GdprResponse::Describe(Archive& archive) {
    archive.Field("dialogType", dialogType);
    archive.Field("minAge", minAge);
    archive.Field("country", country);
}

Task<GdprResponse> WWWTask::WebRequest(std::string url) {
    const auto answer =
        co_await GetJson<GdprResponse>(&web, {.url = std::move(url), .timeoutSeconds = 20}, &log, "The consent check");
    // Used when the request yields no answer. An answer that arrives without a dialogType is
    // different: GetGdprState reads it as "none" and asks nothing.
    co_return answer.value_or(GdprResponse{.dialogType = "gdpr", .minAge = 16, .country = "none"});
}

GdprController::GdprController(GdprModel& gdprModel, WWWTask& wwwTask, GdprLinksSettings& settings,
                               GameAnalytics& gameAnalytics)
    : gdprModel(gdprModel), wwwTask(wwwTask), settings(settings), gameAnalytics(gameAnalytics) {
    // If the policy was accepted in an earlier run, this handler runs at once, before anyone can
    // have subscribed to this object's events. GetGdprState therefore announces the stored choices
    // again.
    subscriptions += gdprModel.PrivacyPolicyAccepted([this](bool advertising, bool analytics) {
        Announce(advertising, analytics);
        PrivacyPolicyAccepted();
    });
    subscriptions += gdprModel.ShareAdvertisementDataChanged.Subscribe(std::ref(ShareAdvertisementDataValueSet));
    subscriptions += gdprModel.ShareAnalyticsDataChanged.Subscribe(std::ref(ShareAnalyticsDataValueSet));
}

Task<bool> GdprController::GetGdprState() {
    // FirstRun comes first because asking uses it up. A dialog that was opened but never answered
    // leaves this false, so the check runs again.
    const bool settled = !gdprModel.FirstRun() && gdprModel.DialogShown() && gdprModel.AcceptPrivacyPolicy();
    if (!settled) {
        const GdprResponse response = co_await wwwTask.WebRequest(settings.ProdCheckServerURL);
        if (response.dialogType.value_or("none") != "none") {
            gdprModel.SetDialogShown();
            gdprModel.MinAge = response.minAge;
            co_return true;
        }
    }
    // Stored choices count once a dialog has been asked for. If it was left unanswered and the
    // server now says "none", advertising goes out as false and analytics as true, the model's
    // defaults. A player never asked gets true for both.
    if (gdprModel.DialogShown()) {
        Announce(gdprModel.ShareAdvertisementData(), gdprModel.ShareAnalyticsAndSupportData());
    } else {
        Announce(true, true);
    }
    co_return false;
}

void GdprController::AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData) {
    gdprModel.Accept(shareAdvertisementData, shareAnalyticsData);
    gameAnalytics.GdprSet(Values::Popup, shareAdvertisementData, shareAnalyticsData);
}

void GdprController::Announce(bool advertising, bool analytics) const {
    ShareAdvertisementDataValueSet(advertising);
    ShareAnalyticsDataValueSet(analytics);
}

}  // namespace services
