#pragma once

#include "colony/tutorials/named_tutorial_step.h"
#include "colony/tutorials/tutor_save_data.h"

namespace colony {

// The main screen's steps before the battle's, in the order they show. Each is the shared step under its own name:
// its row says its title, what it reports and how many taps it takes; its view in the main screen's layout says at
// which button the finger points and what the bubble says.

class GrowAntTutorialView final : public TutorialStepView {};
class RefillSpeedTutorialView final : public TutorialStepView {};
class RefillLimitTutorialView final : public TutorialStepView {};
class AntPowerTutorialView final : public TutorialStepView {};
class FoodTapTutorialView final : public TutorialStepView {};
class FoodUpgradeTutorialView final : public TutorialStepView {};
/// Points at nothing: it reveals the bottom bar, and answers a frame after it shows.
class BottomBarTutorialView final : public TutorialStepView {};

/// Two accepted grow taps, counted in `GrowTutorSaveData` so that one made before a restart still counts.
class GrowAntTutorialController final : public NamedTutorialStep<GrowAntTutorialController, GrowAntTutorialView> {
public:
    static constexpr TutorialStep Step{"GrowTutorial", "grow_ant", 2};
    using NamedTutorialStep::NamedTutorialStep;
};

class RefillSpeedTutorialController final
    : public NamedTutorialStep<RefillSpeedTutorialController, RefillSpeedTutorialView> {
public:
    static constexpr TutorialStep Step{"RefillSpeedTutorial", "increase_dna_speed"};
    using NamedTutorialStep::NamedTutorialStep;
};

class RefillLimitTutorialController final
    : public NamedTutorialStep<RefillLimitTutorialController, RefillLimitTutorialView> {
public:
    static constexpr TutorialStep Step{"RefillLimitTutorial", "increase_dna_limit"};
    using NamedTutorialStep::NamedTutorialStep;
};

class AntPowerTutorialController final : public NamedTutorialStep<AntPowerTutorialController, AntPowerTutorialView> {
public:
    static constexpr TutorialStep Step{"AntPowerTutorial", "increase_ant_power"};
    using NamedTutorialStep::NamedTutorialStep;
};

class FoodTapTutorialController final : public NamedTutorialStep<FoodTapTutorialController, FoodTapTutorialView> {
public:
    static constexpr TutorialStep Step{"FoodTapTutorial", "generate_food"};
    using NamedTutorialStep::NamedTutorialStep;
};

/// Once done, the start popups, boosters, offers and the banner may appear.
class FoodUpgradeTutorialController final
    : public NamedTutorialStep<FoodUpgradeTutorialController, FoodUpgradeTutorialView> {
public:
    static constexpr TutorialStep Step{FoodUpgradeTutorialTitle, "increase_income"};
    using NamedTutorialStep::NamedTutorialStep;
};

/// Reports nothing.
class BottomBarTutorialController final : public NamedTutorialStep<BottomBarTutorialController, BottomBarTutorialView> {
public:
    static constexpr TutorialStep Step{"BottomBarTutorial", ""};
    using NamedTutorialStep::NamedTutorialStep;
};

}  // namespace colony
