/*
 * Declares the controller that stands between the settings view and the game's services. The
 * view's events lead to the private handlers, and ShowWindow passes the services' current values
 * to the view. The services are held by reference and not owned, so they must outlive the
 * controller.
 */
#pragma once

#include "app/settings/settings_window_model.h"
#include "app/settings/settings_window_view.h"
#include "colony/screens/common/screen_services.h"
#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "core/windows/base_window_controller.h"

namespace app {

/// Sound, vibration, language, privacy, the social page and the support mail. It keeps nothing itself: each opening
/// reads the services anew.
class SettingsWindowController : public BaseWindowController<SettingsWindowView> {
public:
    SettingsWindowController(SettingsWindowModel& model, GeolocationChecker& geolocationChecker,
                             IGdprChecker& gdprChecker, LanguageManager& languageManager,
                             GameAudioController& audioController, VibrationController& vibrationController,
                             IDevice& device, IStore& store, colony::ISocialReward& socialReward);

    // Refills the view before handing over to the base class, so it runs its own part first on
    // every opening.
    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    void ToggleSound();
    void ToggleVibro();
    void OnInstagramClicked();
    // A coroutine that waits for the player's region before it opens the mail.
    Task<> ContactUs();

    const SettingsWindowModel& model;
    GeolocationChecker& geolocationChecker;
    IGdprChecker& gdprChecker;
    LanguageManager& languageManager;
    GameAudioController& audioController;
    VibrationController& vibrationController;
    IDevice& device;
    IStore& store;
    colony::ISocialReward& socialReward;
    // Held while a support mail is being prepared; a further request in that time ends without
    // doing anything.
    BusyFlag composingMail;
};

}  // namespace app
