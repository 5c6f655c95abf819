#pragma once

#include <map>
#include <vector>

#include "core/windows/base_window_controller.h"

namespace core {

class WindowControllersFactory;

/// One controller for each type of window, and the stack of open ones. The stack changes at once; the task of each
/// operation ends when the animations have, and dropping it does not stop them. The stack is never trimmed, so a
/// screen can stand on it several times. The game reaches it through the commands of window_commands.h.
class WindowsController {
public:
    WindowsController(WindowControllersFactory& factory, Scheduler& scheduler)
        : windowControllersFactory(factory), tasks(scheduler) {}

    /// Hides the top window, which stays on the stack, and shows T.
    template <class T>
    Task<> ShowWindow() {
        return Show(TypeName<T>(), true);
    }
    /// Shows T over the top window.
    template <class T>
    Task<> ShowModalWindow() {
        return Show(TypeName<T>(), false);
    }
    /// Closes the top window and shows the one below again.
    Task<> HideWindow() { return CloseTop(true); }
    /// Closes the top window only.
    Task<> HideModalWindow() { return CloseTop(false); }
    /// Takes this very window off the stack, if it is on it.
    Task<> Close(IWindowController* window, bool showPrevious);

    /// Whether it is on the stack, shown or hidden by one above it.
    template <class T>
    bool IsOpen() const {
        return std::find(openedWindows.begin(), openedWindows.end(), Find(TypeName<T>())) != openedWindows.end();
    }
    template <class T>
    bool IsOnTop() const {
        return !openedWindows.empty() && openedWindows.back() == Find(TypeName<T>());
    }
    /// From the bottom up.
    const std::vector<IWindowController*>& OpenedWindows() const { return openedWindows; }
    /// Null until it has been shown.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(TypeName<T>()));
    }

private:
    WindowController* Find(std::string_view type) const;
    Task<> Show(std::string_view type, bool hideTop);
    Task<> CloseTop(bool showPrevious);

    WindowControllersFactory& windowControllersFactory;
    std::map<std::string_view, std::unique_ptr<WindowController>> windows;
    std::vector<IWindowController*> openedWindows;
    TaskScope tasks;
};

}  // namespace core
