#pragma once

#include "boosters/skins/skins_model.h"
#include "boosters/wheel/wheel_prizes.h"
#include "colony/screens/common/choices.h"
#include "core/windows/base_window_view.h"

namespace colony {
class ClaimButtonsView;
}

namespace boosters {

class WheelSpinner;

/// One sector's label and icon.
class WheelSectorView : public Component {
public:
    /// The label is a term that names the prize, with its amount as "v" where it has one.
    void SetPrize(const std::string& term, std::string amount, const std::string& icon, std::string rewardId);
    const std::string& RewardId() const { return rewardId; }

protected:
    void OnLoad() override;

private:
    Text* rewardText = nullptr;
    Image* rewardIcon = nullptr;
    std::string rewardId;
};

/// The panel over the wheel that offers what it drew: plainly after a pause, multiplied for a video, or for gems.
class WheelResultWindowView : public Component {
public:
    /// `amount` is what the prize comes to before a multiplier; `skin`, the skin whose card a skin prize gives, if any.
    void SetPrize(const WheelPrizeConfig& prize, const WheelWindowModel& model, SuperNumber amount,
                  const SkinsModel::SkinSettings* skin);
    void SetButtonLock(bool isLocked);
    void Show();
    void Hide() { SetActive(false); }

    Event<colony::ClaimKind> OnClaim;

protected:
    void OnLoad() override;

private:
    colony::ClaimButtonsView* claim = nullptr;
    Image* rewardIcon = nullptr;
    Text* caption = nullptr;
    Image* prizeIcon = nullptr;
    Text* prizeValueText = nullptr;
    Node* content = nullptr;
};

/// The wheel with its eight sectors, the spins, the free spin's timer and the buttons to spin.
class WheelOfFortuneWindowView : public BaseAnimatedWindowView {
public:
    void SetParameters(const std::vector<WheelPrizeConfig*>& prizes, const WheelWindowModel& model,
                       const WheelPrizeActivator& activator);
    /// Turns to the first sector that shows this prize.
    void SpinWheel(const WheelPrizeConfig& prize, bool forGems);
    void UpdateSpins(const WheelWindowModel& model);
    /// The gem spin stands where the free one does.
    void ShowGemButton(bool show);
    /// Greys the spins out, for a wheel where no prize can pay.
    void LockSpins(bool locked);
    void ShowTimer(bool show) { spinTimerGroup->SetActive(show); }
    void SetTimer(const std::string& text);
    void ShowTutorial(bool show);
    void ShowClose(bool show) { closeButton->SetActive(show); }
    WheelResultWindowView& Result() const { return *resultView; }
    WheelSpinner& Spinner() const { return *spinner; }

    Event<> OnCloseClick;
    Event<> OnFakeSpin;
    /// True for the gem spin.
    Event<bool> OnSpinForGems;

protected:
    void OnLoad() override;

private:
    WheelSpinner* spinner = nullptr;
    WheelResultWindowView* resultView = nullptr;
    Node* spinTimerGroup = nullptr;
    Node* freeSpinButton = nullptr;
    Node* gemSpinButton = nullptr;
    Node* fakeFreeSpinButton = nullptr;
    Node* tutorial = nullptr;
    Node* closeButton = nullptr;
    Text* timerText = nullptr;
    Text* gemCostText = nullptr;
    Text* freeSpinsText = nullptr;
    std::vector<WheelSectorView*> sectors;
    bool gemShown = false;
    bool tutorialShown = false;
};

}  // namespace boosters
