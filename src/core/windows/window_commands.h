#pragma once

#include "core/windows/windows_controller.h"

/// How the game opens and closes windows: `tasks.Run(showModal.Create().Execute<SettingsWindowController>())`, where
/// `showModal` is an injected provider. A window that closes itself calls its own `Close` instead. Outside this folder
/// and the installers nothing holds the `WindowsController` itself; `WindowStackQuery` answers what flows ask of it.
///
/// A window waits its turn (see `WindowsController`): `Execute<T>()` is for the game, which it opens once no popup
/// stands; `Execute<T>(window)` for a window that asks for another, which opens once the asking one is in front;
/// `ExecuteOverFront<T>()` for one that serves the window in front, such as the mini-shop, which opens at once.
namespace core {

template <class Command>
class WindowCommandProvider;

/// Holds the stack for one command; only the command's provider makes one, so nothing else reaches the stack through
/// it.
class BaseWindowCommand {
protected:
    explicit BaseWindowCommand(WindowsController& windows) : windows(windows) {}

    WindowsController& windows;
};

/// From one full screen to another.
class ShowWindowCommand final : BaseWindowCommand {
public:
    template <class T>
    Task<> Execute() const {
        return windows.ShowWindow<T>();
    }
    template <class T>
    Task<> Execute(const IWindowController& from) const {
        return windows.ShowWindow<T>(&from);
    }
    template <class T>
    Task<> ExecuteOverFront() const {
        return windows.ShowWindow<T>(windows.Front());
    }

private:
    friend class WindowCommandProvider<ShowWindowCommand>;
    using BaseWindowCommand::BaseWindowCommand;
};

/// A popup over the current screen.
class ShowModalWindowCommand final : BaseWindowCommand {
public:
    template <class T>
    Task<> Execute() const {
        return windows.ShowModalWindow<T>();
    }
    template <class T>
    Task<> Execute(const IWindowController& from) const {
        return windows.ShowModalWindow<T>(&from);
    }
    template <class T>
    Task<> ExecuteOverFront() const {
        return windows.ShowModalWindow<T>(windows.Front());
    }

private:
    friend class WindowCommandProvider<ShowModalWindowCommand>;
    using BaseWindowCommand::BaseWindowCommand;
};

class HideWindowCommand final : BaseWindowCommand {
public:
    Task<> Execute() const { return windows.HideWindow(); }

private:
    friend class WindowCommandProvider<HideWindowCommand>;
    using BaseWindowCommand::BaseWindowCommand;
};

class HideModalWindowCommand final : BaseWindowCommand {
public:
    Task<> Execute() const { return windows.HideModalWindow(); }

private:
    friend class WindowCommandProvider<HideModalWindowCommand>;
    using BaseWindowCommand::BaseWindowCommand;
};

template <class Command>
class WindowCommandProvider {
public:
    explicit WindowCommandProvider(WindowsController& windows) : windows(windows) {}

    Command Create() const { return Command(windows); }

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
    template <class T>
    bool IsWaiting() const {
        return windows.IsWaiting<T>();
    }
    bool AnyOpen() const { return windows.Front() != nullptr; }
    /// The window of this type, to ask for another on its behalf; null until it has been shown.
    template <class T>
    const IWindowController* Find() const {
        return windows.FindWindow<T>();
    }
    /// Ends when a window asked for now, by `from` or by the game, would open.
    Task<> Turn(const IWindowController* from = nullptr) const { return windows.Turn(from); }

private:
    WindowsController& windows;
};

}  // namespace core
