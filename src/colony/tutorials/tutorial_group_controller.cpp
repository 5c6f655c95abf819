#include "colony/tutorials/tutorial_group_controller.h"

#include "colony/screens/main/main_screen_window_view.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/tutorials/tutorial_group_view.h"
#include "core/saves/data_container.h"

namespace colony {

namespace {

using Screen = MainScreenWindowView;

template <Event<> Screen::* Click>
const Event<>* Tap(Screen& screen) {
    return &(screen.*Click);
}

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
    {{"GrowTutorial", "grow_ant", 2}, GrowTap},
    {{"RefillSpeedTutorial", "increase_dna_speed"}, Tap<&Screen::OnRefillSpeedButtonClick>},
    {{"RefillLimitTutorial", "increase_dna_limit"}, Tap<&Screen::OnRefillLimitButtonClick>},
    {{"AntPowerTutorial", "increase_ant_power"}, Tap<&Screen::OnAntPowerButtonClick>},
    {{"FoodTapTutorial", "generate_food"}, Tap<&Screen::OnFoodButtonClick>},
    {{FoodUpgradeTutorialTitle, "increase_income"}, Tap<&Screen::OnFoodUpgradeButtonClick>},
    {{"BottomBarTutorial", ""}},
    {{"BattleModeTutorial", "battle_mode", 1, true}, Tap<&Screen::OnBattleModeButtonClick>, MarkBattleTab},
}};

}  // namespace

const std::span<const ScreenTutorialStep<MainScreenWindowView>> TutorialGroupController::Steps = ColonySteps;

void TutorialGroupController::Construct(DataContainer& dataContainer, GameRemoteConfig& remoteConfig,
                                        TutorialSettingsModel& settings, GameAnalytics& analytics,
                                        EconomyModelContainer& economy) {
    sequence.emplace(TutorialSequence::Services{dataContainer, remoteConfig, settings, analytics, economy},
                     dataContainer.GetData<TutorSaveData>());
}

void TutorialGroupController::Start() {
    if (!sequence->ShouldStart()) return;
    auto* screen = GetNode().TryGetInParents<MainScreenWindowView>();
    if (!screen) GetNode().Reject("is not on the main screen");
    view = &screen->GetNode().Get<TutorialGroupView>();
    const TutorSaveData& data = sequence->Data();
    // During a wait the screen shows only what the completed steps revealed; after it, also the next step's part.
    view->SetStage(data.Cooldown > 0 ? data.Stage - 1 : data.Stage);
    sequence->Create(Steps, *screen, GetNode());
}

void TutorialGroupController::Update() {
    if (sequence->Update(DeltaTime())) view->SetStage(sequence->Data().Stage);
}

}  // namespace colony
