#include "colony/screens/remote_load/remote_load_window_controller.h"

#include "colony/world/ant_world_controller.h"

namespace colony {

void RemoteLoadWindowController::DoInitialize() {
    subscriptions += View().OnCloseClick.Subscribe([this] { CloseWindow(); });
    subscriptions += View().OnLoadClick.Subscribe([this] {
        if (!retry.IsRunning()) retry = tasks.Run(TryLoad());
    });
}

Task<> RemoteLoadWindowController::ShowWindow() {
    View().ShowLoadingScreen(false);
    return BaseWindowController::ShowWindow();
}

Task<> RemoteLoadWindowController::TryLoad() {
    View().ShowLoadingScreen(true);
    // Long enough to see that the tap was heard, when the answer is "offline" at once.
    co_await tasks.Delay(0.3);
    if (!co_await world.RemoteLoadCheck()) {
        View().ShowLoadingScreen(false);
        co_return;
    }
    tasks.Run(Close());
    co_await world.ContinueLoad();
}

void RemoteLoadWindowController::CloseWindow() {
    retry.Cancel();  // Or its success would load a second level on top of the one stepped back to.
    tasks.Run(Close());
    world.SkipDownloadNextLevel();
}

}  // namespace colony
