#pragma once

#include <functional>

#include "colony/tutorials/tutorial_controller.h"

namespace colony {

class TutorialStepView;

/// What sets one step apart from the others: a row of a sequencer's table.
struct TutorialStep {
    std::string_view Title;
    /// Reported when it completes; empty for none.
    std::string_view StepName;
    /// Taps that complete it. More than one are counted in `GrowTutorSaveData`, so that they outlast a restart.
    int taps = 1;
    /// It waits until the colony has the level that opens the battle.
    bool waitsForBattleLevel = false;
};

/// Every step of every tutorial: it points at a button through its view and completes once the player has used that
/// button as often as its row asks. Its sequencer creates it and owns it. A step known by its name is a
/// `NamedTutorialStep`.
class TutorialStepController : public TutorialController {
public:
    /// `saved` holds the taps so far if they are kept, `mayShow` says whether it may show now; both may be null.
    TutorialStepController(TutorialStep step, TutorialStepView& view, GameAnalytics& analytics, int* saved,
                           std::function<bool()> mayShow)
        : step(step), view(view), analytics(analytics), counted(saved ? *saved : taps), mayShow(std::move(mayShow)) {}

    std::string_view Title() const override { return step.Title; }
    void Init() override { isComplete = false; }
    bool CheckTutorial() override;
    void FinishTutorial() override;

private:
    void NextStage();
    void CompleteTutorial();

    TutorialStep step;
    TutorialStepView& view;
    GameAnalytics& analytics;
    int taps = 0;
    int& counted;
    std::function<bool()> mayShow;
    Subscription listening;
};

}  // namespace colony
