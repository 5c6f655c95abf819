#pragma once

#include "services/consent/screens/consent_controls.h"

namespace services {

class GdprController;
struct GdprLinksSettings;

/// The consent dialog of the first start.
class GdprInterfaceView : public ConsentView {
public:
    void Destroy() { GetNode().Destroy(); }

    CustomToggle* shareAdvertisementData = nullptr;
    CustomToggle* shareAnalyticsData = nullptr;
    CustomToggle* acceptPrivacyPolicy = nullptr;
    Button* confirmButton = nullptr;
    Button* learnMoreButton = nullptr;
    Button* openPrivacyPolicy = nullptr;
    Button* openAnalyticsPartners = nullptr;
    Button* openAdvertisementsPartners = nullptr;
    Button* closePartnersLinks = nullptr;
    Node* checkMarks = nullptr;
    Node* partnersLinks = nullptr;
    Text* welcomeText = nullptr;
    Text* explanationText = nullptr;
    Text* advertisementText = nullptr;
    Text* analyticsText = nullptr;
    Text* privacyPolicyText = nullptr;

protected:
    void OnLoad() override;
};

/// Runs the dialog, from which the only way out is to accept the policy and confirm. That destroys the view.
class GdprInterfaceController {
public:
    GdprInterfaceController(GdprInterfaceView& view, GdprController& gdprController,
                            const GdprLinksSettings& gdprLinksSettings)
        : view(view), gdprController(gdprController), gdprLinksSettings(gdprLinksSettings) {}

    /// `minAge` is written out as a word.
    void Initialize(const std::string& minAge);

private:
    void SetTexts(const std::string& minAge);
    void ShowPartners(bool shown);
    void OnPrivacyPolicyAcceptChange(bool isOn);
    void OnConfirmButtonClick();

    GdprInterfaceView& view;
    GdprController& gdprController;
    const GdprLinksSettings& gdprLinksSettings;
    Subscriptions subscriptions;
};

}  // namespace services
