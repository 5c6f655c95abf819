/*
 * Binds the arena's own objects, then the power-ups, for the Battle scene that ComposeGame
 * defines.
 */
#include "app/installers/installers.h"
#include "battle/battle_installer.h"
#include "battle/powerups/power_up_activators.h"
#include "engine/engine.h"

namespace app {

void InstallBattleScene(Container& container, Scene& scene) {
    battle::BattleInstaller::InstallBindings(container, scene);
    battle::PowerUpInstaller::InstallBindings(container);
}

}  // namespace app
