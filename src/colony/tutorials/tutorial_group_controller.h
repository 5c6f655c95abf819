#pragma once

#include "colony/screens/main/main_screen_window_view.h"
#include "colony/tutorials/screen_tutorial_group.h"
#include "colony/tutorials/tutor_save_data.h"

namespace colony {

class TutorialGroupView;

/// Leads a new player through the main screen: grow, the two refill upgrades, ant power, the food button, its upgrade,
/// the bottom bar and at last the battle, each revealing its part of the screen as it shows.
class TutorialGroupController final : public ScreenTutorialGroup<MainScreenWindowView, TutorSaveData> {
protected:
    std::span<const ScreenTutorialStep<MainScreenWindowView>> Steps() const override;
    void OnStart(MainScreenWindowView& screen, const TutorSaveData& data) override;
    void OnStepShown(int stage) override;

private:
    TutorialGroupView* view = nullptr;
};

}  // namespace colony
