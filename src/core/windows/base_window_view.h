#pragma once

#include "core/windows/view_transition.h"
#include "engine/ui/canvas.h"

namespace core {

/// The root component of a window's template. A view only draws and raises events; its controller decides.
class BaseWindowView : public Component {
public:
    /// Once, after it has been injected and before its controller is initialised.
    virtual void Initialize() {}
    /// Activates it, in front of all other windows.
    virtual Task<> Show() {
        SetActive(true);
        GetNode().SetAsLastSibling();
        return {};
    }
    virtual Task<> Hide() {
        SetActive(false);
        return {};
    }
    /// Off while it comes and goes, so that its buttons answer only once it is open. A `CanvasGroup` on its node
    /// locks them all; a view that locks only some overrides this and calls it.
    virtual void SetViewInteractable(bool isInteractable) {
        if (auto* group = GetNode().TryGet<CanvasGroup>()) group->interactable = isInteractable;
    }
};

/// A window that comes and goes by the `ScreenAnimator` of its node, as "ui/kit/popup" has one.
class BaseAnimatedWindowView : public BaseWindowView {
public:
    void Initialize() override { transition.Initialize(GetNode()); }
    Task<> Show() override {
        co_await BaseWindowView::Show();
        co_await transition.Show(true, false);
    }
    Task<> Hide() override { return transition.Hide(true); }

private:
    ViewTransition transition;
};

}  // namespace core
