#pragma once

#include "core/fwd.h"
#include "engine/base/event.h"

namespace core {

/// How the windows of the start popup chain say that they have closed, which each must do however it was closed, and
/// how the chain says that it has passed. One for the interface's scene.
class PopUpCallbacks {
public:
    void StarterClose() { OnStarterPopUpClose(); }
    void WelcomeClose() { OnWelcomePopUpClose(); }
    void WheelClose() { OnWheelPopUpClose(); }
    /// The chain has offered all it had, or had nothing to offer. A window that opens by itself waits for this, so
    /// that a start never shows two at once.
    void StartChainPassed() {
        hasStartChainPassed = true;
        OnStartChainPassed();
    }
    bool HasStartChainPassed() const { return hasStartChainPassed; }

    Event<> OnStarterPopUpClose;
    Event<> OnWelcomePopUpClose;
    Event<> OnWheelPopUpClose;
    Event<> OnStartChainPassed;

private:
    bool hasStartChainPassed = false;
};

}  // namespace core
