/*
 * Keeps a window's input locked while its view comes or goes, and leaves closing to the
 * `WindowsController`.
 */
#include "core/windows/base_window_controller.h"

#include "core/windows/windows_controller.h"
#include "engine/engine.h"

namespace core {

Task<> WindowController::ShowWindow() {
    windowView->SetViewInteractable(false);
    return EnableAfter(
        windowView->Show(), [this] { windowView->SetViewInteractable(true); }, &windowView->GetEngine().log);
}

Task<> WindowController::HideWindow() {
    // Without this, a show that is still running would unlock the view again when it finished.
    Supersede();
    windowView->SetViewInteractable(false);
    return windowView->Hide();
}

Task<> WindowController::Close() {
    return windows->Close(this, false);
}

Task<> WindowController::CloseAndShowPrevious() {
    return windows->Close(this, true);
}

}  // namespace core
