#include "colony/tutorials/tutorial_group_controller.h"

#include "colony/tutorials/battle_mode_tutorial.h"
#include "colony/tutorials/colony_tutorial_steps.h"
#include "colony/tutorials/tutorial_group_view.h"

namespace colony {

namespace {

using Screen = MainScreenWindowView;

/// Counted also while the other buttons are disabled.
const Event<>* GrowTap(Screen& screen) {
    return &screen.GrowAntButton().OnButtonClick;
}

/// While the battle step shows, the bottom bar has the battle selected and the colony asleep.
void MarkBattleTab(Screen& screen, bool shown) {
    if (shown) screen.SetBattleLock(true);  // The step shows only once the colony has the level.
    screen.SetColonyActive(!shown);
    screen.SetBattleModeButtonSelection(shown);
}

const std::array<ScreenTutorialStep<Screen>, 8> ColonySteps = {{
    RowOf<GrowAntTutorialController, Screen>(GrowTap),
    RowOf<RefillSpeedTutorialController, Screen>(TapOn<&Screen::OnRefillSpeedButtonClick>),
    RowOf<RefillLimitTutorialController, Screen>(TapOn<&Screen::OnRefillLimitButtonClick>),
    RowOf<AntPowerTutorialController, Screen>(TapOn<&Screen::OnAntPowerButtonClick>),
    RowOf<FoodTapTutorialController, Screen>(TapOn<&Screen::OnFoodButtonClick>),
    RowOf<FoodUpgradeTutorialController, Screen>(TapOn<&Screen::OnFoodUpgradeButtonClick>),
    RowOf<BottomBarTutorialController, Screen>(),
    RowOf<BattleModeTutorialController, Screen>(TapOn<&Screen::OnBattleModeButtonClick>, MarkBattleTab),
}};

}  // namespace

std::span<const ScreenTutorialStep<MainScreenWindowView>> TutorialGroupController::Steps() const {
    return ColonySteps;
}

void TutorialGroupController::OnStart(MainScreenWindowView& screen, const TutorSaveData& data) {
    view = &screen.GetNode().Get<TutorialGroupView>();
    // During a wait the screen shows only what the steps done revealed; after it, also the next step's part.
    view->SetStage(data.Cooldown > 0 ? data.Stage - 1 : data.Stage);
}

void TutorialGroupController::OnStepShown(int stage) {
    view->SetStage(stage);
}

}  // namespace colony
