/*
 * Reports the start of a hand-run level to analytics; continuing or restarting one only writes an
 * error to the log.
 */
#include "colony/screens/game_screen/level_controller.h"

#include "engine/base/log.h"
#include "services/analytics/game_analytics.h"

namespace colony {

void LevelController::StartLevel() {
    analytics.StartLevel();
}

void LevelController::ContinueLevel() {
    log.Error("Please implement it!");
}

void LevelController::RestartLevel() {
    log.Error("Please implement it!");
}

}  // namespace colony
