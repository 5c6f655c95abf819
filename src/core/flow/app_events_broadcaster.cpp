#include "core/flow/app_events_broadcaster.h"

#include "engine/engine.h"

namespace core {

void AppEventsBroadcaster::OnLoad() {
    Engine& engine = GetEngine();
    subscriptions += engine.OnFocusChange.Subscribe([this](bool hasFocus) {
        if (!hasFocus) GetEngine().log.Guarded([this] { ApplicationLeaving(); });
        ApplicationFocus(hasFocus);
    });
    subscriptions += engine.OnPauseChange.Subscribe([this](bool paused) { ApplicationPause(paused); });
    // A game that is closed while it has no focus was left when it lost it.
    subscriptions += engine.OnQuit.Subscribe([this] {
        if (GetEngine().HasFocus()) ApplicationLeaving();
    });
}

}  // namespace core
