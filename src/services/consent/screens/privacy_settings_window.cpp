/*
 * Runs the privacy window from Show to Close. Show copies the model's two choices into the toggles
 * and returns a task, which Close completes as it hides the window. Until ApplyAndClose writes
 * them to the model, changes live only in the toggles, so going back to the settings drops them.
 */
#include "services/consent/screens/privacy_settings_window.h"

#include "engine/ui/controls/button.h"
#include "services/analytics/game_analytics.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_settings.h"

namespace services {

void PrivacySettingsWindowView::OnLoad() {
    ConsentView::OnLoad();
    confirmationScreen = Find("confirmationScreen");
    shareAdvertisementDataToggle = Find<CustomToggle>("shareAdvertisementDataToggle");
    shareAnalyticsAndSupportDataToggle = Find<CustomToggle>("shareAnalyticsAndSupportDataToggle");
    saveMyChoicesButton = Find<Button>("saveMyChoicesButton");
    backToSettingsButton = Find<Button>("backToSettingsButton");
    backToChoicesButton = Find<Button>("backToChoicesButton");
    confirmChangesButton = Find<Button>("confirmChangesButton");
}

void PrivacySettingsWindowController::Initialize() {
    subscriptions += view.backToSettingsButton->OnClick.Subscribe([this] { Close(); });
    subscriptions += view.backToChoicesButton->OnClick.Subscribe([this] { view.confirmationScreen->SetActive(false); });
    subscriptions += view.saveMyChoicesButton->OnClick.Subscribe([this] { OnSaveMyChoicesButtonClick(); });
    subscriptions += view.confirmChangesButton->OnClick.Subscribe([this] { ApplyAndClose(); });
    view.SetPartners(gdprLinksSettings.GetAdsUrlsText(), gdprLinksSettings.GetSupportUrlsText());
}

Task<> PrivacySettingsWindowController::Show() {
    // A finished completion would end the new wait at once, so it is replaced. A pending one is
    // kept, and a second Show then waits for the same close.
    if (showTask.IsDone()) showTask = {};
    view.SetActive(true);
    view.GetNode().SetAsLastSibling();
    view.shareAdvertisementDataToggle->SetIsOn(gdprModel.ShareAdvertisementData());
    view.shareAnalyticsAndSupportDataToggle->SetIsOn(gdprModel.ShareAnalyticsAndSupportData());
    return showTask.Wait();
}

void PrivacySettingsWindowController::OnSaveMyChoicesButtonClick() {
    // The toggles are not compared with the stored choices, so a player who refused earlier and
    // changes nothing is asked to confirm again.
    if (view.shareAdvertisementDataToggle->IsOn() && view.shareAnalyticsAndSupportDataToggle->IsOn())
        return ApplyAndClose();
    view.confirmationScreen->SetActive(true);
}

void PrivacySettingsWindowController::ApplyAndClose() {
    // Both are copied before the model notifies anyone, so the model and the analytics event get
    // the same pair.
    const bool advertising = view.shareAdvertisementDataToggle->IsOn();
    const bool analytics = view.shareAnalyticsAndSupportDataToggle->IsOn();
    gdprModel.SetShareAdvertisementDataNotify(advertising);
    gdprModel.SetShareAnalyticsAndSupportDataNotify(analytics);
    // After the new consent: the choice that allows analytics is the first event it lets through.
    gameAnalytics.GdprSet(Values::Settings, advertising, analytics);
    Close();
}

void PrivacySettingsWindowController::Close() {
    // Hidden along with the window, or the next Show would open with the question still on screen.
    view.confirmationScreen->SetActive(false);
    view.SetActive(false);
    showTask.Set();
}

}  // namespace services
