/*
 * Draws the settings window and turns its button clicks into events. OnLoad finds the nodes by
 * name and must run before the other methods, which use the stored pointers without checking them.
 * SetData then fills in the state, and AnimateOpening plays the entrance. The view decides nothing
 * about sound or vibration; it reports the click and waits to be told the new state, but it steps
 * through the languages itself.
 */
#include "app/settings/settings_window_view.h"

#include "engine/assets/archive.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace app {

// The names given here are the keys of the stored layout, so renaming one cuts it off from its
// saved value.
void SettingsWindowView::Describe(Archive& archive) {
    archive.Field("soundOn", soundOn);
    archive.Field("soundOff", soundOff);
    archive.Field("vibroOn", vibroOn);
    archive.Field("vibroOff", vibroOff);
    archive.Field("duration", duration);
    archive.Field("ease", ease);
    archive.Field("startScale", startScale);
}

void SettingsWindowView::OnLoad() {
    content = Find("frame");
    gdprButton = Find("gdprButton");
    instagramReward = Find("instagramReward");
    instagramRewardText = Find<Text>("instagramReward/amount");
    languageText = Find<Text>("languageText");
    soundImage = Find<Image>("soundButton/icon");
    vibroImage = Find<Image>("vibroButton/icon");

    // Keeps the subscription with the view's others. The button must exist under the given name,
    // as the result of Find is used directly.
    const auto onClick = [this](std::string_view button, std::function<void()> handler) {
        subscriptions += Find<Button>(button)->OnClick.Subscribe(std::move(handler));
    };
    // std::ref makes the handler call the member event itself. A copy would not reach the
    // listeners that the controller adds later.
    onClick("closeButton", std::ref(OnCloseClick));
    onClick("contactUsButton", std::ref(OnContactUsClick));
    onClick("gdprButton", std::ref(OnGdprClick));
    onClick("instagramButton", std::ref(InstagramClicked));
    onClick("soundButton", std::ref(OnSoundClick));
    onClick("vibroButton", std::ref(OnVibroClick));
    onClick("languageLeftButton", [this] { StepLanguage(-1); });
    onClick("languageRightButton", [this] { StepLanguage(1); });
}

void SettingsWindowView::SetData(bool isInstagramAccepted, SuperNumber instagramGemsReward,
                                 std::vector<std::string> languageNames, int languageIndex, bool isSoundEnabled,
                                 bool isVibroEnabled) {
    instagramReward->SetActive(!isInstagramAccepted);
    instagramRewardText->SetText("+" + instagramGemsReward.ToLine());
    languages = std::move(languageNames);
    // An index outside the list falls back to the first entry: with five languages, 4 stays 4,
    // while 5 and -1 become 0. The list must not be empty, because at() throws even for 0.
    currentLanguage = languageIndex >= 0 && languageIndex < std::ssize(languages) ? languageIndex : 0;
    languageText->SetText(languages.at(currentLanguage));
    SetSoundButton(isSoundEnabled);
    SetVibroButton(isVibroEnabled);
}

void SettingsWindowView::SetSoundButton(bool enabled) {
    soundImage->SetSprite(enabled ? soundOn : soundOff);
    ShowSwitch(*soundImage, enabled);
}

void SettingsWindowView::SetVibroButton(bool enabled) {
    vibroImage->SetSprite(enabled ? vibroOn : vibroOff);
    ShowSwitch(*vibroImage, enabled);
}

void SettingsWindowView::ShowSwitch(const Image& image, bool enabled) const {
    // The colour goes to the panel found by searching up from the icon, so the icon must be placed
    // under one.
    image.GetNode().TryGetInParents<Panel>()->SetColor(enabled ? "green" : "grey");
}

void SettingsWindowView::AnimateOpening(bool canShowGdpr) {
    gdprButton->SetActive(canShowGdpr);
    // Stops a scale animation left from an earlier opening, which would otherwise compete with the
    // new one for the same scale.
    tween::Kill(*content);
    // The scale is set before the tween is made, so the frame grows from startScale to 1, by
    // default from 0.9 in 0.25.
    content->SetLocalScale(startScale);
    tween::Scale(*content, 1, duration).SetEase(ease).SetUnscaled();
}

void SettingsWindowView::StepLanguage(int by) {
    const int count = static_cast<int>(languages.size());
    // Adding count keeps the left operand from going negative, as % in C++ would keep the sign.
    // With three languages, a step left from 0 gives (0 - 1 + 3) % 3 = 2, and a step right from 2
    // gives 6 % 3 = 0. SetData must have supplied the list first, since its size is the divisor.
    currentLanguage = (currentLanguage + by + count) % count;
    languageText->SetText(languages[currentLanguage]);
    LanguageChanged(currentLanguage);
}

}  // namespace app
