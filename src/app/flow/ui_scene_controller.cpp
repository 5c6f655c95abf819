#include "app/flow/ui_scene_controller.h"

#include "core/windows/window_commands.h"
#include "services/support/app_update.h"

namespace app {

void UiSceneController::Start() {
    if (versionComparerService->IsUpdateApp()) tasks.Run(showModal->Create().Execute<AppUpdateWindowController>());
}

}  // namespace app
