/*
 * Keeps the stack of open windows and the queue of requests that must wait. A request to open
 * passes the popup check, then either goes on the stack at once or sleeps on a completion in
 * `waiting`. Opening and closing both change `opened` first, start the animations in `tasks`, and
 * then call `Pump`, which wakes the requests that the new stack lets in.
 */
#include "core/windows/windows_controller.h"

#include "core/windows/window_factories.h"
#include "engine/async/when.h"
#include "engine/base/guards.h"

namespace core {

// Null until the first opening. Nothing takes a controller out of `windows`, so the pointer stays
// good as long as this object.
WindowController* WindowsController::Find(std::string_view type) const {
    const auto window = windows.find(type);
    return window == windows.end() ? nullptr : window->second.get();
}

std::vector<IWindowController*> WindowsController::OpenedWindows() const {
    std::vector<IWindowController*> stack;
    for (const Entry& entry : opened) stack.push_back(entry.window);
    return stack;
}

bool WindowsController::IsWaiting(std::string_view type) const {
    return std::any_of(waiting.begin(), waiting.end(), [&](const Request& request) { return request.type == type; });
}

bool WindowsController::PopupStands() const {
    return std::any_of(opened.begin(), opened.end(), [](const Entry& entry) { return entry.popup; });
}

// With a screen A below a popup B, a request from B may open; one from A, or from no window, waits
// until B is gone.
bool WindowsController::MayOpen(const IWindowController* from) const {
    return from ? from == Front() : !PopupStands();
}

// Not a coroutine: a popup already standing or waiting gets an empty task here, before anything is
// queued. The empty type of `Turn` skips this check.
Task<> WindowsController::Show(std::string_view type, bool hideTop, const IWindowController* from) {
    if (!hideTop && !type.empty()) {
        const WindowController* window = Find(type);
        const bool stands = window && std::any_of(opened.begin(), opened.end(), [&](const Entry& entry) {
                                return entry.popup && entry.window == window;
                            });
        if (stands || IsWaiting(type)) return {};
    }
    return ShowInTurn(type, hideTop, from);
}

Task<> WindowsController::ShowInTurn(std::string_view type, bool hideTop, const IWindowController* from) {
    if (!MayOpen(from)) {
        // The copy and the queued request share one completion, so it can still be awaited after
        // `Pump` has erased the request.
        const Completion<bool> turn = waiting.emplace_back(Request{type, from, {}}).turn;
        // Dropped before its turn, the request is withdrawn, so that the window can be asked for again.
        const ScopeExit withdraw([&] { std::erase_if(waiting, [&](const Request& r) { return r.turn == turn; }); });
        if (!co_await turn.Wait()) co_return;
    }
    // `Turn` ends here: its moment has come, and the stack stays as it is.
    if (type.empty()) co_return;

    TaskHandle hiding;
    if (hideTop && !opened.empty()) hiding = tasks.Run(opened.back().window->HideWindow());
    // Made for the first opening only; later ones reuse the same controller.
    if (!Find(type)) windows.emplace(type, windowControllersFactory.Create(type));
    IWindowController* window = opened.emplace_back(Entry{Find(type), !hideTop}).window;
    const TaskHandle showing = tasks.Run(window->ShowWindow());
    Pump();
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

void WindowsController::Pump() {
    if (pumping) return;
    // `Set` below resumes `ShowInTurn`, which calls `Pump` again. That inner call returns at once,
    // and this loop goes on with the changed stack.
    pumping = true;
    const ScopeExit done([this] { pumping = false; });
    // Each turn given changes the stack, so the search starts again from the oldest request.
    for (auto request = waiting.begin(); request != waiting.end();) {
        if (!MayOpen(request->from)) {
            ++request;
            continue;
        }
        const Completion<bool> turn = request->turn;
        // Erased before the turn is given, because the resumed code may add to `waiting` and so
        // invalidate the iterator.
        waiting.erase(request);
        turn.Set(true);  // The window goes on the stack before this returns.
        request = waiting.begin();
    }
}

// Call it after the window's entry has been removed: while another entry of the same window stands
// lower down, its requests are kept.
void WindowsController::Forget(const IWindowController* gone) {
    if (std::any_of(opened.begin(), opened.end(), [&](const Entry& entry) { return entry.window == gone; })) return;
    std::vector<Completion<bool>> dropped;
    std::erase_if(waiting, [&](const Request& request) {
        if (request.from != gone) return false;
        dropped.push_back(request.turn);
        return true;
    });
    // Set only after the erasing is done, since a resumed coroutine may touch `waiting` itself.
    for (const Completion<bool>& turn : dropped) turn.Set(false);
}

Task<> WindowsController::CloseTop(bool showPrevious) {
    if (opened.empty()) co_return;
    IWindowController* top = opened.back().window;
    opened.pop_back();
    const TaskHandle hiding = tasks.Run(top->HideWindow());
    TaskHandle showing;
    if (showPrevious && !opened.empty()) showing = tasks.Run(opened.back().window->ShowWindow());
    Forget(top);
    Pump();
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

Task<> WindowsController::Close(IWindowController* window, bool showPrevious) {
    // Its own entry is the one nearest the top: a screen shown twice stands lower down once more, for the way back.
    const auto fromTop =
        std::find_if(opened.rbegin(), opened.rend(), [&](const Entry& e) { return e.window == window; });
    if (fromTop == opened.rend()) co_return;
    // `base()` points one past the entry found, hence the step back. With the stack A, B, A,
    // closing A takes the third entry, and `previous` is B.
    const auto entry = std::prev(fromTop.base());
    IWindowController* previous = showPrevious && entry != opened.begin() ? entry[-1].window : nullptr;
    std::vector<IWindowController*> above;
    for (auto later = std::next(entry); later != opened.end(); ++later) above.push_back(later->window);
    opened.erase(entry);

    const TaskHandle hiding = tasks.Run(window->HideWindow());
    TaskHandle showing;
    if (previous) {
        showing = tasks.Run(previous->ShowWindow());
        // Raised from the lowest to the highest, so they keep their order over the window shown
        // again. With A, B, C, closing B shows A and then raises C.
        for (IWindowController* later : above) later->BringToFront();
    }
    Forget(window);
    Pump();
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

}  // namespace core
