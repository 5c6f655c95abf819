/*
 * Links the consent flow to the services that obey it. The constructor subscribes to both consent
 * events of GdprController, so this object must exist before the check runs, or the announcements
 * would reach nobody here. CheckGdprPolicy then runs the check and, if a dialog opened, waits for
 * its answer.
 */
#include "services/consent/gdpr_checker.h"

#include "engine/async/when.h"
#include "services/ads/ads_adapter.h"
#include "services/analytics/analytics_interfaces.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_root.h"

namespace services {

GdprChecker::GdprChecker(IAnalyticsService& analyticsService, IAdsAdapter& adsAdapter, GdprRoot& gdprRoot,
                         GdprController& gdprController, GdprModel& gdprModel, Scheduler& scheduler, Log& log)
    : analyticsService(analyticsService),
      adsAdapter(adsAdapter),
      gdprRoot(gdprRoot),
      gdprController(gdprController),
      gdprModel(gdprModel),
      log(log),
      tasks(scheduler) {
    subscriptions += gdprController.ShareAnalyticsDataValueSet.Subscribe([this](bool on) { SetAnalyticsConsent(on); });
    subscriptions += gdprController.ShareAdvertisementDataValueSet.Subscribe([this](bool on) { SetAdsConsent(on); });
}

Task<> GdprChecker::CheckGdprPolicy() {
    if (!co_await gdprRoot.CheckGdpr()) co_return;
    // The controller announces both choices before it raises this event, so analytics and ads have
    // been told by the time the wait ends.
    co_await WhenRaised(gdprController.PrivacyPolicyAccepted);
    log.Info("COMPLETE");
}

void GdprChecker::ShowGdprSettings() {
    tasks.Run(gdprRoot.ShowPrivacySettings());
}

bool GdprChecker::CanShowGdpr() const {
    return gdprModel.DialogShown() && gdprModel.AcceptPrivacyPolicy();
}

void GdprChecker::SetAnalyticsConsent(bool consent) {
    log.Info("ANALYTICS CONSENT: {}", TrueOrFalse(consent));
    analyticsService.ShareData(consent);
}

void GdprChecker::SetAdsConsent(bool consent) {
    log.Info("ADS CONSENT: {}", TrueOrFalse(consent));
    // A broken ad SDK must neither keep the player at the dialog nor lose the analytics choice that follows.
    log.Guarded([&] {
        adsAdapter.ShareData(consent);
        // Consent goes in before the SDK starts. The flag changes before Initialize runs, so later
        // choices only update the consent, even if that start failed.
        if (!std::exchange(adsInitialized, true)) adsAdapter.Initialize();
    });
}

}  // namespace services
