/*
 * Saves on two occasions, the loss of focus and disposal; gaining focus does nothing.
 */
#include "app/flow/app_controller.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "services/analytics/game_analytics.h"

namespace app {

void AppController::Initialize() {
    focus = eventsBroadcaster.ApplicationFocus.Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    gameAnalytics.Init();
    gameAnalytics.TrackInstall();
}

void AppController::Dispose() {
    // Dropped first, so that no focus change can start another save during the last one.
    focus.Reset();
    dataContainer.Save();
}

void AppController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) dataContainer.Save();
}

}  // namespace app
