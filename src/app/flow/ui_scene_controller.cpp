/*
 * Opens the main screen at once, adds the update window when the version check asks for it, and
 * leaves the loading of pictures to a delayed task. These run as separate tasks, so Start waits
 * for none of them.
 */
#include "app/flow/ui_scene_controller.h"

#include "battle/flow/currency_debug_service.h"
#include "core/windows/window_commands.h"
#include "engine/engine.h"
#include "services/support/app_update.h"

namespace colony {
class MainScreenWindowController;
}

namespace app {

void UiSceneController::Start() {
    tasks.Run(showWindow->Create().Execute<colony::MainScreenWindowController>());
    tasks.Run(PrefetchPictures());
    if (versionComparerService->IsUpdateApp()) tasks.Run(showModal->Create().Execute<AppUpdateWindowController>());
#ifdef FORMICARY_DEBUG_TOOLS
    GetNode().Instantiate("ui/debug/currency_buttons").AddComponent<battle::CurrencyDebugService>();
#endif
}

Task<> UiSceneController::PrefetchPictures() {
    // Once the main screen answers, so that the start does not share the processor with it.
    co_await tasks.Delay(PrefetchDelay);
    GetEngine().ui.PrefetchPicturesOf("ui");
    GetEngine().ui.PrefetchPicturesOf("settings");
    // Making room for windows is put off to a later frame than the two prefetch calls.
    co_await tasks.NextFrame();
    GetEngine().ui.MakeRoomForWindows();
}

}  // namespace app
