/*
 * Shows a step through its view, counts the clicks that the view reports, and completes the step
 * once the count reaches step.taps.
 */
#include "colony/tutorials/tutorial_step_controller.h"

#include "colony/tutorials/tutorial_step_view.h"
#include "services/analytics/game_analytics.h"

namespace colony {

bool TutorialStepController::CheckTutorial() {
    if (isComplete || isActivated || (mayShow && !mayShow())) return false;
    isActivated = true;
    listening = view.OnUpgradeClick.Subscribe([this] { NextStage(); });
    OnTutorialShow(true);
    view.ActivateTutorial();
    return true;
}

void TutorialStepController::NextStage() {
    if (++counted < step.taps) return;
    CompleteTutorial();
}

void TutorialStepController::CompleteTutorial() {
    // This comes before OnTutorialComplete, because the sequence answers that event by asking
    // every step whether it is complete. FinishTutorial comes after it, so the next wait is
    // already set when the sequence is released.
    isComplete = true;
    view.FinishTutorial();
    listening.Reset();
    OnTutorialComplete(step.Title);
    FinishTutorial();
    if (!step.StepName.empty()) analytics.TutorialComplete(std::string(step.StepName));
}

void TutorialStepController::FinishTutorial() {
    isActivated = false;
    OnTutorialShow(false);
}

}  // namespace colony
