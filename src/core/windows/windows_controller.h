#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/windows/base_window_controller.h"
#include "engine/async/completion.h"

namespace core {

class WindowControllersFactory;

/// One controller for each type of window, and the stack of open ones. The game reaches it through the commands of
/// window_commands.h.
///
/// One window at a time: a window asked for while a popup stands (on top, or under a screen that a popup opened, as
/// the mini-shop) waits its turn, in the order asked, and so does a screen. Only a window opened from the window in
/// front opens over it at once. Those that may, and why:
/// - the mini-shop, or the starter pack in its place, for the gems that a payment of the window in front lacks;
/// - the no-ads offer after an interstitial, asked by the window that showed it; after that window has closed, by the
///   game;
/// - the remote-load window, which fetches the level that the victory or the map in front waits for;
/// - the rate-us prompt of the level-up window; the get-cards window of the buy-cards window and of the skins screen.
/// The settings and the bottom bar's screens are asked for by the game, so they open over the screen in front only
/// while no popup stands.
/// A popup asked for by a screen (the victory and the level-up, by the main screen) waits until that screen is in front
/// again, so none opens over another screen such as the shop. A location's end, which changes the screen whichever
/// stands, waits only for the popups.
///
/// The stack changes at once when a window's turn comes; the task of each operation ends when the animations have,
/// and dropping it does not stop them, though it withdraws a window that still waits. A window asked for by one that
/// then leaves the stack does not open: its task ends. The stack is never trimmed, so a screen can stand on it several
/// times. A popup that stands or waits is not asked for twice.
class WindowsController {
public:
    WindowsController(WindowControllersFactory& factory, Scheduler& scheduler)
        : windowControllersFactory(factory), tasks(scheduler) {}

    /// Hides the top window, which stays on the stack, and shows T. `from` is the window that asks, if one does.
    template <class T>
    Task<> ShowWindow(const IWindowController* from = nullptr) {
        return Show(TypeName<T>(), true, from);
    }
    /// Shows T over the top window.
    template <class T>
    Task<> ShowModalWindow(const IWindowController* from = nullptr) {
        return Show(TypeName<T>(), false, from);
    }
    /// Ends when a window asked for now by `from` would open: for a step, such as an interstitial, that belongs to a
    /// window's opening.
    Task<> Turn(const IWindowController* from = nullptr) { return Show({}, false, from); }
    /// Closes the top window and shows the one below again.
    Task<> HideWindow() { return CloseTop(true); }
    /// Closes the top window only.
    Task<> HideModalWindow() { return CloseTop(false); }
    /// Takes this very window off the stack, if it is on it.
    Task<> Close(IWindowController* window, bool showPrevious);

    /// Whether it is on the stack, shown or hidden by one above it.
    template <class T>
    bool IsOpen() const {
        const WindowController* window = Find(TypeName<T>());
        return std::any_of(opened.begin(), opened.end(), [&](const Entry& entry) { return entry.window == window; });
    }
    template <class T>
    bool IsOnTop() const {
        return !opened.empty() && opened.back().window == Find(TypeName<T>());
    }
    /// Whether it waits for its turn.
    template <class T>
    bool IsWaiting() const {
        return IsWaiting(TypeName<T>());
    }
    /// The window in front; null with none.
    const IWindowController* Front() const { return opened.empty() ? nullptr : opened.back().window; }
    /// From the bottom up.
    std::vector<IWindowController*> OpenedWindows() const;
    /// Null until it has been shown; for a type that may be only declared.
    template <class T>
    const IWindowController* FindWindow() const {
        return Find(TypeName<T>());
    }
    /// Null until it has been shown.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(TypeName<T>()));
    }

private:
    struct Entry {
        IWindowController* window;
        bool popup;
    };
    struct Request {
        std::string_view type;
        const IWindowController* from;
        /// True for its turn; false once the window that asked has left the stack, and nothing opens.
        Completion<bool> turn;
    };

    WindowController* Find(std::string_view type) const;
    bool IsWaiting(std::string_view type) const;
    bool PopupStands() const;
    bool MayOpen(const IWindowController* from) const;
    Task<> Show(std::string_view type, bool hideTop, const IWindowController* from);
    Task<> ShowInTurn(std::string_view type, bool hideTop, const IWindowController* from);
    /// Gives the turn to each waiting request that may open now, in the order asked.
    void Pump();
    /// Drops the requests of a window that no longer stands anywhere on the stack.
    void Forget(const IWindowController* gone);
    Task<> CloseTop(bool showPrevious);

    WindowControllersFactory& windowControllersFactory;
    std::map<std::string_view, std::unique_ptr<WindowController>> windows;
    std::vector<Entry> opened;
    std::deque<Request> waiting;
    bool pumping = false;
    TaskScope tasks;
};

}  // namespace core
