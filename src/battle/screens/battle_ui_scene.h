#pragma once

#include "battle/screens/battle_game_window.h"
#include "colony/tutorials/named_tutorial_step.h"
#include "colony/tutorials/screen_tutorial_group.h"
#include "colony/tutorials/tutor_save_data.h"

namespace battle {

/// The battle's part of the interface's scene: its windows, its widgets' models and its components. The arena's
/// bindings are composed first, and the interface sees them.
struct BattleUISceneInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
    static void InstallBindings(Container& container);
};

/// Opens the battle screen when it is first enabled, for a scene that starts in the arena.
class BattleUISceneLoader : public Component {
public:
    void Construct(ShowWindowCommandProvider& provider) { showWindowCommandProvider = &provider; }

protected:
    void OnEnable() override;

private:
    ShowWindowCommandProvider* showWindowCommandProvider = nullptr;
    bool isShown = false;
};

/// Dims the battle screen but for its fight button.
class BattleModeStartTutorialView final : public colony::TutorialStepView {};

/// Completes on the tap that starts the first fight, which the screen handles first.
class BattleModeStartTutorialController final
    : public colony::NamedTutorialStep<BattleModeStartTutorialController, BattleModeStartTutorialView> {
public:
    static constexpr colony::TutorialStep Step{"BattleModeStartTutorial", "battle_mode_start"};
    using NamedTutorialStep::NamedTutorialStep;
};

/// The battle screen's own tutorial, kept apart from the colony's: the finger on the fight button at the first visit.
class BattleModeTutorialGroupController final
    : public colony::ScreenTutorialGroup<BattleGameWindowView, colony::BattleModeTutorSaveData> {
protected:
    std::span<const colony::ScreenTutorialStep<BattleGameWindowView>> Steps() const override;
};

}  // namespace battle
