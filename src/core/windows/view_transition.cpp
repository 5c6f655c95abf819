/*
 * Joins a view's animation to its input lock and its deactivation, with a count that tells a
 * finished hide whether it is still the latest transition.
 */
#include "core/windows/view_transition.h"

#include "engine/ui/canvas.h"

namespace core {

void ViewTransition::Initialize(Node& viewNode) {
    node = &viewNode;
    screenAnimatorCommandFactory = {node->TryGet<ScreenAnimator>()};
}

void ViewTransition::Begin(bool showing, bool unlock) {
    ++transitions;
    auto* group = node->TryGet<CanvasGroup>();
    // A hide always locks the group; a show without `unlock` leaves it as it is.
    if (group && (!showing || unlock)) group->interactable = showing;
}

Task<> ViewTransition::Show(bool animated, bool unlock) {
    Begin(true, unlock);
    if (animated) return screenAnimatorCommandFactory.CreateShowScreenCommand().Execute();
    // The last hide may have left it faded or moved away.
    if (ScreenAnimator* animator = screenAnimatorCommandFactory.screenAnimator) animator->SkipShow();
    return {};
}

Task<> ViewTransition::Hide(bool animated) {
    Begin(false, false);
    // Read after `Begin`, so it is this hide's own number: if that is 3 and a show makes the count
    // 4 during the animation, the node stays active.
    const unsigned transition = transitions;
    if (animated) co_await screenAnimatorCommandFactory.CreateHideScreenCommand().Execute();
    if (transition == transitions) node->SetActive(false);
}

}  // namespace core
