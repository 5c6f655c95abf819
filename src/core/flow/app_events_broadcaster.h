#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// Brings the engine's callbacks to plain classes, and carries two game events that have no better home. One for the
/// whole run.
class AppEventsBroadcaster : public Component {
public:
    /// The colony has loaded its first level.
    void WorldIsLoaded() { OnWorldLoaded(); }
    /// The banner is now this many pixels high; 0 when it is hidden.
    void WorldIsLoaded(int bannerHeight) { OnScreenSizeChange(bannerHeight); }

    /// The player is leaving, by losing focus or by quitting. Raised before the saves are written, so that this is
    /// where to stamp the time.
    Event<> ApplicationLeaving;
    Event<bool> ApplicationFocus;
    Event<bool> ApplicationPause;
    Event<> OnUpdateAction;
    Event<> OnLateUpdateAction;
    Event<> OnWorldLoaded;
    Event<int> OnScreenSizeChange;

protected:
    void OnLoad() override;

private:
    void Update() override { OnUpdateAction(); }
    void LateUpdate() override { OnLateUpdateAction(); }
};

}  // namespace core
