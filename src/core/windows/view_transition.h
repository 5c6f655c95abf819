#pragma once

#include "core/windows/screen_animator.h"

namespace core {

/// The coming and going of an animated window or widget, which owns it. While the view goes, a `CanvasGroup` on its
/// node keeps taps from it.
class ViewTransition {
public:
    void Initialize(Node& viewNode);

    /// For a node that has just been activated. It cancels the deactivation that a running `Hide` would end with.
    Task<> Show(bool animated);
    Task<> Hide(bool animated);

private:
    void Begin(bool showing);

    Node* node = nullptr;
    ScreenAnimatorCommandFactory screenAnimatorCommandFactory;
    unsigned transitions = 0;
};

}  // namespace core
