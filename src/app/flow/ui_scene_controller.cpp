#include "app/flow/ui_scene_controller.h"

#include "core/windows/window_commands.h"

namespace app {

void UiSceneController::Start() {}

}  // namespace app
