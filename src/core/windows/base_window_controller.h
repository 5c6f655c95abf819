#pragma once

#include "core/windows/base_window_view.h"
#include "core/windows/view_controller.h"

namespace core {

class WindowsController;

/// What the stack of open windows holds. Each task ends when the view has finished coming or going.
class IWindowController {
public:
    virtual ~IWindowController() = default;
    virtual Task<> ShowWindow() = 0;
    virtual Task<> HideWindow() = 0;
    /// Draws it in front of all other windows, without showing it anew.
    virtual void BringToFront() = 0;
};

/// The part of `BaseWindowController` that does not depend on the view's type.
class WindowController : public IWindowController, public ViewController {
public:
    void Initialize() final { DoInitialize(); }
    void Dispose() final { DoDispose(); }
    Task<> ShowWindow() override;
    Task<> HideWindow() override;
    void BringToFront() final { windowView->GetNode().SetAsLastSibling(); }

protected:
    /// How a popup closes itself: as the hide-modal command, but it is this window that goes, whatever has opened over
    /// it since. Closing a closed window does nothing.
    Task<> Close();
    /// The same in place of the hide command, for a window that replaced another: that one is shown again.
    Task<> CloseAndShowPrevious();

    BaseWindowView* windowView = nullptr;

private:
    friend class WindowControllersFactory;

    WindowsController* windows = nullptr;
};

/// The logic of one window. It gets its services through its constructor, is made when it is first shown, and is
/// registered with its view's template in the `WindowCatalog`.
template <class T>
class BaseWindowController : public WindowController {
public:
    using ViewType = T;

    T& View() const { return static_cast<T&>(*windowView); }
};

}  // namespace core
