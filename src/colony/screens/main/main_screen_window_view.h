/*
 * Declares the home screen's view, which gives the controller events to listen to and setters to
 * draw with. The child pointers are filled in OnLoad, so setters and accessors are usable only
 * after it. Taps reach the public events through Raise, and one flag can silence them all together
 * without changing how the buttons look.
 */
#pragma once

#include "colony/screens/common/full_screen_view.h"
#include "colony/screens/main/main_screen_bars.h"
#include "colony/screens/main/main_screen_buttons.h"
#include "core/controls/fading_text.h"
#include "core/numbers/super_number.h"

namespace colony {

/// The colony's console. It raises an event only for a tap that counts; the tutorial listens to the same events.
class MainScreenWindowView : public FullScreenView {
public:
    // A plain flag and not a count: a single EnableButtons lifts the lock however many times it
    // was set.
    void DisableButtons() { isButtonsDisabled = true; }
    void EnableButtons() { isButtonsDisabled = false; }

    /// Which of the buttons can be afforded.
    void UpdateFood(const EconomyModelContainer& economy, SuperNumber food);
    // Lights the grow button when the refill covers its cost; a running cooldown still keeps it
    // grey.
    void UpdateRefill(const EconomyModelContainer& economy, SuperNumber refill);
    void UpdateGemCount(SuperNumber count);
    // With instant the bar jumps to the new fill, otherwise it moves there at a steady speed.
    void UpdateLevelBar(EconomyModelContainer& economy, bool instant);
    void UpdateGrowAntButton(const EconomyModelContainer& economy);
    void UpdateFoodUpgradeButton(const EconomyModelContainer& economy);
    void UpdateAntPowerButton(const EconomyModelContainer& economy);
    void UpdateRefillLimitButton(const EconomyModelContainer& economy);
    void UpdateRefillSpeedButton(const EconomyModelContainer& economy);
    /// Floats "+value" up from the food button.
    void ShowLabel(SuperNumber value) { labelContainer->Animate("+" + value.ToLine()); }

    void SetColonyActive(bool active) { BottomBar().ButtonOf(Tab::Colony).SetActiveButton(active); }
    void SetBattleModeButtonSelection(bool selected);

    // Hand out the child views themselves, so a caller can change them without passing through
    // this class.
    ResourceBarView& ResourceBar() const { return *resourceBar; }
    GrowProgressBarView& GrowBar() const { return *growBar; }
    GrowAntButtonView& GrowAntButton() const { return *growAntButton; }

    Event<> OnSettingsButtonClick;
    Event<> OnFoodButtonClick;
    Event<> OnGrowButtonClick;
    Event<> OnAntPowerButtonClick;
    Event<> OnFoodUpgradeButtonClick;
    Event<> OnRefillLimitButtonClick;
    Event<> OnRefillSpeedButtonClick;
    Event<> OnMapButtonClick;
    Event<> OnSkinButtonClick;
    Event<> OnColonyButtonClick;
    Event<> OnBattleModeButtonClick;
    Event<> OnStoreButtonClick;
    // Raised directly from OnEnable and not through Raise, so locked buttons do not hold it back.
    // The controller redraws the saved state on it.
    Event<> OnEnabled;

protected:
    void OnLoad() override;
    void OnEnable() override { OnEnabled(); }

private:
    void Raise(const Event<>& event) const;
    void Forward(const Event<>& click, const Event<>& event);
    // Finds an upgrade card and ties its taps to the event, which is captured by reference.
    UpgradedButtonView* FindUpgrade(std::string_view name, const Event<>& event);

    ResourceBarView* resourceBar = nullptr;
    GrowProgressBarView* growBar = nullptr;
    GrowAntButtonView* growAntButton = nullptr;
    UpgradedButtonView* refillLimitButton = nullptr;
    UpgradedButtonView* refillSpeedButton = nullptr;
    UpgradedButtonView* antPowerButton = nullptr;
    UpgradedButtonView* foodUpgradeButton = nullptr;
    Text* gemText = nullptr;
    Text* foodText = nullptr;
    FadingTextContainer* labelContainer = nullptr;
    bool isButtonsDisabled = false;
};

}  // namespace colony
