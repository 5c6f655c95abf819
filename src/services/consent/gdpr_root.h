#pragma once

#include <optional>

#include "services/consent/screens/gdpr_interface.h"
#include "services/consent/screens/privacy_settings_window.h"

namespace services {

struct OfflineCountryLimitations;

/// Owns the two consent screens, on a canvas of its own above every window. One for the whole run.
class GdprRoot : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(GdprController& controller, GdprModel& model, GdprLinksSettings& links,
                   OfflineCountryLimitations& limitations, GameAnalytics& analytics);

    /// Runs the consent check. True if that has opened the dialog.
    Task<bool> CheckGdpr();
    /// Ends when the window closes.
    Task<> ShowPrivacySettings();

private:
    std::string dialogTemplate;
    std::string privacyWindowTemplate;
    GdprController* gdprController = nullptr;
    GdprModel* gdprModel = nullptr;
    GdprLinksSettings* gdprLinksSettings = nullptr;
    OfflineCountryLimitations* offlineCountryLimitations = nullptr;
    GameAnalytics* gameAnalytics = nullptr;
    std::optional<GdprInterfaceController> gdprInterfaceController;
    std::optional<PrivacySettingsWindowController> privacySettingsWindowController;
};

}  // namespace services
