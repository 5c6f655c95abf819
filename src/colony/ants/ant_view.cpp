/*
 * Plays activities on the animator of a skin's model and finds the node that holds a carried
 * piece.
 */
#include "colony/ants/ant_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/archive.h"

namespace colony {

void AntView::Describe(Archive& archive) {
    archive.Field("localPos", localPos);
}

void AntView::OnLoad() {
    animator = &GetNode().Get<Animator>();
    collectRoot = Find("collectRoot");
}

// An activity without a branch here, such as relax, sets no trigger and leaves the animation as it
// is.
void AntView::SetAnimation(Activities activity) {
    if (activity == Activities::stay) animator->SetTrigger("Stay");
    if (activity == Activities::walk || activity == Activities::transport) animator->SetTrigger("Walk");
    if (activity == Activities::collect) animator->SetTrigger("Eat");
}

}  // namespace colony
