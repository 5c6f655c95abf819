/*
 * Splits the privacy window into a view that holds its controls and a controller that acts on
 * them. The controller's Initialize subscribes to buttons that the view finds in OnLoad, so it has
 * to follow loading. After that, Show may be awaited again for each opening.
 */
#pragma once

#include "engine/async/completion.h"
#include "services/consent/screens/consent_controls.h"

namespace services {

class GdprModel;
struct GdprLinksSettings;

// The pointers are null until OnLoad has run.
class PrivacySettingsWindowView : public ConsentView {
public:
    Node* confirmationScreen = nullptr;
    CustomToggle* shareAdvertisementDataToggle = nullptr;
    CustomToggle* shareAnalyticsAndSupportDataToggle = nullptr;
    Button* saveMyChoicesButton = nullptr;
    Button* backToSettingsButton = nullptr;
    Button* backToChoicesButton = nullptr;
    Button* confirmChangesButton = nullptr;

protected:
    void OnLoad() override;
};

/// Lets the player change both choices later. Saving with either off asks once more.
class PrivacySettingsWindowController {
public:
    PrivacySettingsWindowController(GdprModel& gdprModel, const GdprLinksSettings& gdprLinksSettings,
                                    PrivacySettingsWindowView& view, GameAnalytics& gameAnalytics)
        : gdprModel(gdprModel), gdprLinksSettings(gdprLinksSettings), view(view), gameAnalytics(gameAnalytics) {}

    void Initialize();
    /// Ends when the window closes.
    Task<> Show();

private:
    void OnSaveMyChoicesButtonClick();
    void ApplyAndClose();
    void Close();

    // These four are borrowed and must outlive the controller.
    GdprModel& gdprModel;
    const GdprLinksSettings& gdprLinksSettings;
    PrivacySettingsWindowView& view;
    GameAnalytics& gameAnalytics;
    Completion<> showTask;
    // The handlers capture this, so the controller must not move once Initialize has run.
    Subscriptions subscriptions;
};

}  // namespace services
