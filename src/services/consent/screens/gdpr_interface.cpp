/*
 * Connects the controls of the first consent dialog to the GdprController. The view finds its
 * controls by node name in OnLoad, and Initialize relies on those pointers, so it has to come
 * later. From then on the policy toggle enables the confirm button, and a click on that button
 * hands over the two data choices and destroys the view. The partner links take the place of the
 * toggles within the same dialog.
 */
#include "services/consent/screens/gdpr_interface.h"

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_settings.h"

namespace services {

void GdprInterfaceView::OnLoad() {
    // The base finds the frame and the two partner texts, which SetPartners needs.
    ConsentView::OnLoad();
    shareAdvertisementData = Find<CustomToggle>("shareAdvertisementData");
    shareAnalyticsData = Find<CustomToggle>("shareAnalyticsData");
    acceptPrivacyPolicy = Find<CustomToggle>("acceptPrivacyPolicy");
    confirmButton = Find<Button>("confirmButton");
    learnMoreButton = Find<Button>("learnMoreButton");
    openPrivacyPolicy = Find<Button>("openPrivacyPolicy");
    openAnalyticsPartners = Find<Button>("openAnalyticsPartners");
    openAdvertisementsPartners = Find<Button>("openAdvertisementsPartners");
    closePartnersLinks = Find<Button>("closePartnersLinks");
    checkMarks = Find("checkMarks");
    partnersLinks = Find("partnersLinks");
    welcomeText = Find<Text>("welcomeText");
    explanationText = Find<Text>("explanationText");
    advertisementText = Find<Text>("advertisementText");
    analyticsText = Find<Text>("analyticsText");
    privacyPolicyText = Find<Text>("privacyPolicyText");
}

void GdprInterfaceController::Initialize(const std::string& minAge) {
    // Captures only this, so the address is read from the settings at the click.
    const auto openPolicy = [this] { view.GetEngine().host.device.OpenLink(gdprLinksSettings.PrivacyPolicyURL); };
    subscriptions += view.confirmButton->OnClick.Subscribe([this] { OnConfirmButtonClick(); });
    subscriptions +=
        view.acceptPrivacyPolicy->OnValueChanged.Subscribe([this](bool isOn) { OnPrivacyPolicyAcceptChange(isOn); });
    subscriptions += view.openPrivacyPolicy->OnClick.Subscribe(openPolicy);
    subscriptions += view.learnMoreButton->OnClick.Subscribe(openPolicy);
    // Both partner buttons show the same node, whichever list the player asked for.
    subscriptions += view.openAnalyticsPartners->OnClick.Subscribe([this] { ShowPartners(true); });
    subscriptions += view.openAdvertisementsPartners->OnClick.Subscribe([this] { ShowPartners(true); });
    subscriptions += view.closePartnersLinks->OnClick.Subscribe([this] { ShowPartners(false); });
    // The subscription hears later changes only, so the buttons are set once here from the
    // toggle's present state.
    OnPrivacyPolicyAcceptChange(view.acceptPrivacyPolicy->IsOn());
    SetTexts(minAge);
}

void GdprInterfaceController::SetTexts(const std::string& minAge) {
    const Localization& texts = view.GetEngine().localization;
    view.SetPartners(gdprLinksSettings.GetAdsUrlsText(), gdprLinksSettings.GetSupportUrlsText());
    // The tags stay open, so colour and size hold up to the end of the text.
    view.welcomeText->SetText(texts.Translate("consent.welcome") + "\n<color=#4CD964><size=80>" +
                              texts.Translate("consent.productName"));
    view.explanationText->SetTerm(gdprLinksSettings.ExplanationText);
    // The age goes in after translation, so this text is translated here instead of being set as a
    // term like its neighbours. With a minAge of "sixteen", "over <age>" becomes "over sixteen".
    view.privacyPolicyText->SetText(
        ReplaceAll(texts.Translate(gdprLinksSettings.PrivacyPolicyDescription), "<age>", minAge));
    view.advertisementText->SetTerm(gdprLinksSettings.AdvertisementDescription);
    view.analyticsText->SetTerm(gdprLinksSettings.AnalyticsDescription);
}

void GdprInterfaceController::ShowPartners(bool shown) {
    view.checkMarks->SetActive(!shown);
    view.partnersLinks->SetActive(shown);
}

void GdprInterfaceController::OnPrivacyPolicyAcceptChange(bool isOn) {
    view.confirmButton->interactable = isOn;
    view.learnMoreButton->interactable = isOn;
}

void GdprInterfaceController::OnConfirmButtonClick() {
    // The toggles belong to the view, so they are read before it is destroyed.
    gdprController.AcceptPrivacyPolicy(view.shareAdvertisementData->IsOn(), view.shareAnalyticsData->IsOn());
    view.Destroy();
}

}  // namespace services
