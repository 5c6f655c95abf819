#include "app/installers/installers.h"
#include "battle/battle_installer.h"
#include "engine/engine.h"

namespace app {

void InstallBattleScene(Scene& scene) {
    battle::BattleInstaller::InstallBindings(scene);
}

}  // namespace app
