#include "app/installers/installers.h"
#include "engine/engine.h"

namespace app {

void InstallBattleScene(Scene&) {}

}  // namespace app
