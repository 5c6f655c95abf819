/*
 * Declares the settings window's view: the setters that the controller calls, the events it
 * listens to, and the nodes and look settings behind them. Calls bring state in and events carry
 * clicks out, so the view needs no reference to a service.
 */
#pragma once

#include "app/fwd.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_view.h"
#include "engine/tween/ease.h"

namespace app {

class SettingsWindowView : public BaseWindowView {
public:
    void Describe(Archive& archive) override;

    /// An index outside `languageNames` shows the first.
    void SetData(bool isInstagramAccepted, SuperNumber instagramGemsReward, std::vector<std::string> languageNames,
                 int languageIndex, bool isSoundEnabled, bool isVibroEnabled);
    // Changes the picture and its panel's colour without raising OnSoundClick, so the controller
    // can call it from that event's handler.
    void SetSoundButton(bool enabled);
    void SetVibroButton(bool enabled);
    void AnimateOpening(bool canShowGdpr);
    void HideReward() { instagramReward->SetActive(false); }

    Event<> OnCloseClick;
    Event<> OnContactUsClick;
    Event<> OnGdprClick;
    Event<> OnSoundClick;
    Event<> OnVibroClick;
    Event<> InstagramClicked;
    // Carries the new index into the list last given to SetData, after the label has already
    // changed.
    Event<int> LanguageChanged;

protected:
    void OnLoad() override;

private:
    void StepLanguage(int by);
    void ShowSwitch(const Image& image, bool enabled) const;

    // The sprites for both positions of the two switches; these and the three animation values
    // below are read by Describe.
    std::string soundOn;
    std::string soundOff;
    std::string vibroOn;
    std::string vibroOff;
    float duration = 0.25f;
    Ease ease = Ease::InOutBack;
    float startScale = 0.9f;

    // Filled by OnLoad and null until then; the view points at these nodes and does not own them.
    Node* content = nullptr;
    Node* gdprButton = nullptr;
    Node* instagramReward = nullptr;
    Text* instagramRewardText = nullptr;
    Text* languageText = nullptr;
    Image* soundImage = nullptr;
    Image* vibroImage = nullptr;
    std::vector<std::string> languages;
    // Stays within `languages`: SetData corrects it and StepLanguage wraps it round.
    int currentLanguage = 0;
};

}  // namespace app
