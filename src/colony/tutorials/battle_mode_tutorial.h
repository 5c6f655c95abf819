#pragma once

#include "colony/tutorials/named_tutorial_step.h"

namespace colony {

/// Dims the main screen but for its battle button, which looks selected while the colony's does not answer.
class BattleModeTutorialView final : public TutorialStepView {};

/// The colony's last step: it waits for the colony level that opens the battle, and completes on the tap that opens it.
class BattleModeTutorialController final
    : public NamedTutorialStep<BattleModeTutorialController, BattleModeTutorialView> {
public:
    static constexpr TutorialStep Step{"BattleModeTutorial", "battle_mode", 1, true};
    using NamedTutorialStep::NamedTutorialStep;
};

}  // namespace colony
