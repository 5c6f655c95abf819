/*
 * Registers the component types that the tutorials use in the scene.
 */
#include "colony/components.h"
#include "colony/tutorials/battle_mode_tutorial.h"
#include "colony/tutorials/colony_tutorial_steps.h"
#include "colony/tutorials/tutorial_group_controller.h"
#include "colony/tutorials/tutorial_group_view.h"
#include "colony/tutorials/tutorial_pointer.h"
#include "engine/engine.h"

namespace colony {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<TutorialGroupController, TutorialGroupView, TutorialPointer, TutorialStepView>();
    // These views add no members, yet each is a type of its own: NamedTutorialStep::Make casts a
    // step's view to it and rejects the node on a mismatch.
    registry.Add<GrowAntTutorialView, RefillSpeedTutorialView, RefillLimitTutorialView, AntPowerTutorialView,
                 FoodTapTutorialView, FoodUpgradeTutorialView, BottomBarTutorialView, BattleModeTutorialView>();
}

}  // namespace colony
