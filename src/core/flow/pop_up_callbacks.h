#pragma once

#include "core/fwd.h"
#include "engine/base/event.h"

namespace core {

/// How the windows of the start popup chain say that they have closed, which each must do however it was closed.
/// One for the interface's scene.
class PopUpCallbacks {
public:
    void StarterClose() { OnStarterPopUpClose(); }
    void WelcomeClose() { OnWelcomePopUpClose(); }
    void WheelClose() { OnWheelPopUpClose(); }

    Event<> OnStarterPopUpClose;
    Event<> OnWelcomePopUpClose;
    Event<> OnWheelPopUpClose;
};

}  // namespace core
