#include "app/installers/installers.h"
#include "core/installers.h"
#include "engine/engine.h"

namespace app {

void UiSceneInstaller::InstallBindings(Scene& scene) {
    AddWindows(WindowsSystemInstaller::InstallBindings(scene));
    HudSystemInstaller::InstallBindings(scene);
}

}  // namespace app
