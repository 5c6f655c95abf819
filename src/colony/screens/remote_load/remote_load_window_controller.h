#pragma once

#include "colony/screens/remote_load/remote_load_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {

/// The next level could not be downloaded: the player tries again, or goes back to one that is on the device.
class RemoteLoadWindowController : public BaseWindowController<RemoteLoadWindowView> {
public:
    explicit RemoteLoadWindowController(AntWorldController& world) : world(world) {}

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    Task<> TryLoad();
    void CloseWindow();

    AntWorldController& world;
    TaskHandle retry;
};

}  // namespace colony
