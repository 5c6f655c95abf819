#include "app/installers/installers.h"
#include "engine/engine.h"

namespace app {

void GameSceneInstaller::InstallBindings(Scene&) {}

}  // namespace app
