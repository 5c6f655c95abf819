#pragma once

#include "engine/async/task_scope.h"
#include "services/fwd.h"

namespace services {

class GdprController;
class GdprModel;
class GdprRoot;
class IAdsAdapter;
class IAnalyticsService;

/// The consent gate.
class IGdprChecker {
public:
    virtual ~IGdprChecker() = default;
    /// Ends when consent is settled: with a dialog, when the player has confirmed it.
    virtual Task<> CheckGdprPolicy() = 0;
    /// Opens the privacy window, and applies what is changed there.
    virtual void ShowGdprSettings() = 0;
    /// Whether the player has been through the dialog, and so has choices to change.
    virtual bool CanShowGdpr() const = 0;
};

/// Passes the player's consent on to analytics and ads, and starts the ad SDK once it knows the consent.
class GdprChecker final : public IGdprChecker {
public:
    GdprChecker(IAnalyticsService& analyticsService, IAdsAdapter& adsAdapter, GdprRoot& gdprRoot,
                GdprController& gdprController, GdprModel& gdprModel, Scheduler& scheduler, Log& log);

    Task<> CheckGdprPolicy() override;
    void ShowGdprSettings() override;
    bool CanShowGdpr() const override;

private:
    void SetAnalyticsConsent(bool consent);
    void SetAdsConsent(bool consent);

    IAnalyticsService& analyticsService;
    IAdsAdapter& adsAdapter;
    GdprRoot& gdprRoot;
    GdprController& gdprController;
    GdprModel& gdprModel;
    Log& log;
    bool adsInitialized = false;
    Subscriptions subscriptions;
    TaskScope tasks;
};

}  // namespace services
