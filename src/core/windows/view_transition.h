#pragma once

#include "core/windows/screen_animator.h"

namespace core {

/// The coming and going of an animated window or widget, which owns it. While the view goes, a `CanvasGroup` on its
/// node keeps taps from it; a widget answers again as it comes, a window once its controller has it open.
class ViewTransition {
public:
    void Initialize(Node& viewNode);

    /// For a node that has just been activated. It cancels the deactivation that a running `Hide` would end with.
    Task<> Show(bool animated, bool unlock = true);
    Task<> Hide(bool animated);

private:
    void Begin(bool showing, bool unlock);

    Node* node = nullptr;
    ScreenAnimatorCommandFactory screenAnimatorCommandFactory;
    unsigned transitions = 0;
};

}  // namespace core
