#pragma once

#include "core/windows/windows_controller.h"

/// How the game opens and closes windows: `tasks.Run(showModal.Create().Execute<SettingsWindowController>())`, where
/// `showModal` is an injected provider. A window that closes itself calls its own `Close` instead. Outside this folder
/// and the installers nothing holds the `WindowsController` itself; `WindowStackQuery` answers what flows ask of it.
namespace core {

struct BaseWindowCommand {
    WindowsController& windows;
};

/// From one full screen to another.
struct ShowWindowCommand : BaseWindowCommand {
    template <class T>
    Task<> Execute() const {
        return windows.ShowWindow<T>();
    }
};

/// A popup over the current screen.
struct ShowModalWindowCommand : BaseWindowCommand {
    template <class T>
    Task<> Execute() const {
        return windows.ShowModalWindow<T>();
    }
};

struct HideWindowCommand : BaseWindowCommand {
    Task<> Execute() const { return windows.HideWindow(); }
};

struct HideModalWindowCommand : BaseWindowCommand {
    Task<> Execute() const { return windows.HideModalWindow(); }
};

template <class Command>
class WindowCommandProvider {
public:
    explicit WindowCommandProvider(WindowsController& windows) : windows(windows) {}

    Command Create() const { return {{windows}}; }

private:
    WindowsController& windows;
};

class ShowWindowCommandProvider : public WindowCommandProvider<ShowWindowCommand> {
public:
    using WindowCommandProvider::WindowCommandProvider;
};

class ShowModalWindowCommandProvider : public WindowCommandProvider<ShowModalWindowCommand> {
public:
    using WindowCommandProvider::WindowCommandProvider;
};

class HideWindowCommandProvider : public WindowCommandProvider<HideWindowCommand> {
public:
    using WindowCommandProvider::WindowCommandProvider;
};

class HideModalWindowCommandProvider : public WindowCommandProvider<HideModalWindowCommand> {
public:
    using WindowCommandProvider::WindowCommandProvider;
};

/// What flows may ask of the stack of windows without holding it: whether a window is open, or on top.
class WindowStackQuery {
public:
    explicit WindowStackQuery(WindowsController& windows) : windows(windows) {}

    /// On the stack, shown or hidden by one above it.
    template <class T>
    bool IsOpen() const {
        return windows.IsOpen<T>();
    }
    template <class T>
    bool IsOnTop() const {
        return windows.IsOnTop<T>();
    }
    bool AnyOpen() const { return !windows.OpenedWindows().empty(); }

private:
    WindowsController& windows;
};

}  // namespace core
