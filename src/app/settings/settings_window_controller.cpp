/*
 * Connects the settings view to the services behind it. View events arrive through the
 * subscriptions made in DoInitialize, and each handler calls a service and, where the picture
 * changes, tells the view. ShowWindow goes the other way and loads the view from the services
 * before the window opens. Sound and vibration have no copy here, so a toggle starts from what the
 * service reports at that moment.
 */
#include "app/settings/settings_window_controller.h"

#include "engine/host/device.h"
#include "engine/host/store.h"
#include "services/consent/gdpr_checker.h"
#include "services/support/geolocation.h"
#include "services/support/language_manager.h"
#include "services/support/support_mail.h"

namespace app {

SettingsWindowController::SettingsWindowController(SettingsWindowModel& model, GeolocationChecker& geolocationChecker,
                                                   IGdprChecker& gdprChecker, LanguageManager& languageManager,
                                                   GameAudioController& audioController,
                                                   VibrationController& vibrationController, IDevice& device,
                                                   IStore& store, colony::ISocialReward& socialReward)
    : model(model),
      geolocationChecker(geolocationChecker),
      gdprChecker(gdprChecker),
      languageManager(languageManager),
      audioController(audioController),
      vibrationController(vibrationController),
      device(device),
      store(store),
      socialReward(socialReward) {}

// Closing and contacting support are coroutines, so they are handed to the task scope; the other
// handlers finish within the click.
void SettingsWindowController::DoInitialize() {
    subscriptions += View().OnCloseClick.Subscribe([this] { tasks.Run(Close()); });
    subscriptions += View().OnContactUsClick.Subscribe([this] { tasks.Run(ContactUs()); });
    subscriptions += View().OnGdprClick.Subscribe([this] { gdprChecker.ShowGdprSettings(); });
    subscriptions += View().OnSoundClick.Subscribe([this] { ToggleSound(); });
    subscriptions += View().OnVibroClick.Subscribe([this] { ToggleVibro(); });
    subscriptions += View().InstagramClicked.Subscribe([this] { OnInstagramClicked(); });
    // The index counts within the list that ShowWindow took from GetLanguagesTranslated, so
    // SetLanguage must use the same order.
    subscriptions += View().LanguageChanged.Subscribe([this](int index) { languageManager.SetLanguage(index); });
}

Task<> SettingsWindowController::ShowWindow() {
    // The view is filled before the opening animation starts, so the window does not appear with
    // the values of an earlier opening.
    View().SetData(socialReward.IsAccepted(), socialReward.RewardGemsCount(), languageManager.GetLanguagesTranslated(),
                   languageManager.GetCurrentLanguageIndex(), audioController.IsEnabled(),
                   vibrationController.IsVibrationEnabled());
    View().AnimateOpening(gdprChecker.CanShowGdpr());
    return BaseWindowController::ShowWindow();
}

void SettingsWindowController::ToggleSound() {
    // The new value is worked out once and given to both the service and the button, which keeps
    // the two in step: enabled gives false, and false selects the off picture.
    const bool turnOn = !audioController.IsEnabled();
    audioController.ToggleAudio(turnOn);
    View().SetSoundButton(turnOn);
}

void SettingsWindowController::ToggleVibro() {
    const bool turnOn = !vibrationController.IsVibrationEnabled();
    vibrationController.SetVibrationEnabled(turnOn);
    View().SetVibroButton(turnOn);
}

void SettingsWindowController::OnInstagramClicked() {
    // The page opens whether or not the reward was taken; the gems come only once.
    device.OpenLink(socialReward.Url());
    socialReward.SetAccepted();
    // Hides the reward at once, since the view otherwise learns of the acceptance at the next
    // SetData.
    View().HideReward();
}

Task<> SettingsWindowController::ContactUs() {
    const auto claim = composingMail.TryEnter();  // Taps during a slow look-up must not open a mail each.
    if (!claim) co_return;

    // The claim is a named local, so it is held across this wait and until the coroutine ends; a
    // second tap in that time returns above.
    const GeoData place = co_await geolocationChecker.GetData();
    // The leading blank lines leave room for the player's own text above the details. A missing
    // advertising ID becomes an empty string, so its line still appears.
    const std::string body = fmt::format(
        "\n\n\nDevice: {}\nAndroid version: {}\nApp version: {}\nRegion: {}\nAdvertising ID: {}\n", device.Model(),
        device.OperatingSystem(), device.AppVersion(), place.countryCode, store.AdvertisingId().value_or(""));
    EmailManager(device).SendEmail(model.Url, model.Title, body);
}

}  // namespace app
