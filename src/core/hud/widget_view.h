#pragma once

#include "core/windows/view_transition.h"

namespace core {

/// A small panel that a screen switches on and off over itself. Unlike a window it already stands in its scene.
class WidgetView : public Component {
public:
    virtual void Initialize() {}
    virtual Task<> Show(bool /*animated*/) {
        SetActive(true);
        return {};
    }
    virtual Task<> Hide(bool /*animated*/) {
        SetActive(false);
        return {};
    }
    virtual void SetWidgetInteractable(bool /*isInteractable*/) {}
};

/// A widget that can come and go by the `ScreenAnimator` of its node.
class AnimatedWidgetView : public WidgetView {
public:
    void Initialize() override { transition.Initialize(GetNode()); }
    Task<> Show(bool animated) override {
        SetActive(true);
        return transition.Show(animated);
    }
    Task<> Hide(bool animated) override { return transition.Hide(animated); }

private:
    ViewTransition transition;
};

}  // namespace core
