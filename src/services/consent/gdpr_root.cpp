/*
 * Creates the consent dialog and the privacy window from their templates and keeps their
 * controllers alive as members. The dialog is built only when GdprController says it is needed,
 * and the privacy window on its first opening. Construct must run before either, as the pointers
 * are used without a null test.
 */
#include "services/consent/gdpr_root.h"

#include "engine/engine.h"
#include "services/analytics/game_analytics.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_settings.h"

namespace services {

void GdprRoot::Describe(Archive& archive) {
    archive.Field("dialogTemplate", dialogTemplate);
    archive.Field("privacyWindowTemplate", privacyWindowTemplate);
}

void GdprRoot::Construct(GdprController& controller, GdprModel& model, GdprLinksSettings& links,
                         OfflineCountryLimitations& limitations, GameAnalytics& analytics) {
    gdprController = &controller;
    gdprModel = &model;
    gdprLinksSettings = &links;
    offlineCountryLimitations = &limitations;
    gameAnalytics = &analytics;
}

Task<bool> GdprRoot::CheckGdpr() {
    if (!co_await gdprController->GetGdprState()) co_return false;
    auto& view = GetNode().Instantiate<GdprInterfaceView>(dialogTemplate);
    // GetGdprState has just set MinAge from the server's answer, so this lookup must come after
    // it. The word found is a key that still needs translating.
    const std::string& ageWord = offlineCountryLimitations->GetWordFromAge(gdprModel->MinAge);
    gdprInterfaceController.emplace(view, *gdprController, *gdprLinksSettings);
    gdprInterfaceController->Initialize(GetEngine().localization.Translate(ageWord));
    gameAnalytics->GdprShow();
    co_return true;
}

Task<> GdprRoot::ShowPrivacySettings() {
    // The window and its controller are built and initialized once; later calls only show them
    // again.
    if (!privacySettingsWindowController) {
        auto& view = GetNode().Instantiate<PrivacySettingsWindowView>(privacyWindowTemplate, false);
        privacySettingsWindowController.emplace(*gdprModel, *gdprLinksSettings, view, *gameAnalytics).Initialize();
    }
    return privacySettingsWindowController->Show();
}

}  // namespace services
