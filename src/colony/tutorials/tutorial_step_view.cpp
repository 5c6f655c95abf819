/*
 * Puts one step on the screen and turns the awaited tap into OnUpgradeClick, which the step's
 * controller counts. ActivateTutorial starts a task that shows the pointer, or one that answers by
 * itself, and FinishTutorial undoes whatever has been shown by then.
 */
#include "colony/tutorials/tutorial_step_view.h"

#include "colony/tutorials/tutorial_pointer.h"
#include "core/windows/base_window_view.h"
#include "engine/assets/archive.h"

namespace colony {

void TutorialStepView::Describe(Archive& archive) {
    archive.Field("title", title);
    archive.Field("target", target);
    archive.Field("term", term);
    archive.Field("fingerAngle", fingerAngle);
    archive.Field("bubbleRise", bubbleRise);
    archive.Field("fade", fade);
    archive.Field("delayFrames", delayFrames);
}

void TutorialStepView::OnLoad() {
    if (target.empty()) return;
    const auto* screen = GetNode().TryGetInParents<BaseWindowView>();
    if (!screen) GetNode().Reject("is on no screen");
    targetNode = screen->Find(target);
    pointer = GetNode().Parent()->Find<TutorialPointer>("pointer");
}

void TutorialStepView::Listen(const Event<>* tap, std::function<void(bool)> marking) {
    click = tap;
    mark = std::move(marking);
}

void TutorialStepView::ActivateTutorial() {
    // Both are needed to wait for the player: a step with a target but no tap to listen to also
    // answers by itself on the next frame.
    if (targetNode && click) {
        activating = tasks.Run(Activate());
    } else {
        tasks.Run(AnswerNextFrame());
    }
}

Task<> TutorialStepView::AnswerNextFrame() {
    co_await tasks.NextFrame();
    OnUpgradeClick();
}

Task<> TutorialStepView::Activate() {
    for (int i = 0; i < delayFrames; ++i) co_await tasks.NextFrame();
    listening = click->Subscribe([this] { ButtonClick(); });
    if (mark) mark(true);
    isMarked = true;
    pointer->Point(*targetNode, term, fingerAngle, bubbleRise, fade);
}

void TutorialStepView::FinishTutorial() {
    // A step can finish during its delay frames. Cancelling keeps the pointer from appearing
    // afterwards, and isMarked, still false then, skips hiding and unmarking what was not shown.
    activating.Cancel();
    listening.Reset();
    if (!std::exchange(isMarked, false)) return;
    pointer->Hide();
    if (mark) mark(false);
}

}  // namespace colony
