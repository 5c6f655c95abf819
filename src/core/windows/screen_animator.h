#pragma once

#include <vector>

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// Plays the clips "show" and "hide" of a window or widget, on every animator it is given, and waits for the longest.
class ScreenAnimator : public Component {
public:
    static constexpr char ANIM_SHOW[] = "show";
    static constexpr char ANIM_HIDE[] = "hide";

    void Describe(Archive& archive) override;

    Task<> AnimateShow() { return InnerSetTrigger(ANIM_SHOW, &ShowAnimationDone); }
    Task<> AnimateHide() { return InnerSetTrigger(ANIM_HIDE, &HideAnimationDone); }

    /// Jumps to the end of "show".
    void SkipShow();

    Event<> ShowAnimationDone;
    Event<> HideAnimationDone;

protected:
    void OnLoad() override;

private:
    Task<> InnerSetTrigger(std::string triggerName, const Event<>* triggerEvent);

    /// Nodes below its own, whose animators are driven together with that of its own node.
    std::vector<std::string> animatorNames;
    std::vector<Animator*> windowAnimators;
};

/// One animation of a screen animator. With no animator it is over at once.
class BaseScreenAnimatorCommand {
public:
    Task<> Execute() const { return screenAnimator ? (screenAnimator->*animate)() : Task<>(); }

protected:
    BaseScreenAnimatorCommand(ScreenAnimator* screenAnimator, Task<> (ScreenAnimator::*animate)())
        : screenAnimator(screenAnimator), animate(animate) {}

private:
    ScreenAnimator* screenAnimator;
    Task<> (ScreenAnimator::*animate)();
};

struct ShowScreenAnimatorCommand : BaseScreenAnimatorCommand {
    explicit ShowScreenAnimatorCommand(ScreenAnimator* animator)
        : BaseScreenAnimatorCommand(animator, &ScreenAnimator::AnimateShow) {}
};

struct HideScreenAnimatorCommand : BaseScreenAnimatorCommand {
    explicit HideScreenAnimatorCommand(ScreenAnimator* animator)
        : BaseScreenAnimatorCommand(animator, &ScreenAnimator::AnimateHide) {}
};

struct ScreenAnimatorCommandFactory {
    ShowScreenAnimatorCommand CreateShowScreenCommand() const { return ShowScreenAnimatorCommand(screenAnimator); }
    HideScreenAnimatorCommand CreateHideScreenCommand() const { return HideScreenAnimatorCommand(screenAnimator); }

    ScreenAnimator* screenAnimator = nullptr;
};

}  // namespace core
