#include "app/installers/installers.h"
#include "battle/battle_installer.h"
#include "battle/powerups/power_up_activators.h"
#include "engine/engine.h"

namespace app {

void InstallBattleScene(Scene& scene) {
    battle::BattleInstaller::InstallBindings(scene);
    battle::PowerUpInstaller::InstallBindings(scene);
}

}  // namespace app
