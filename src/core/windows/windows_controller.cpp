#include "core/windows/windows_controller.h"

#include "core/windows/window_factories.h"
#include "engine/async/when.h"

namespace core {

WindowController* WindowsController::Find(std::string_view type) const {
    const auto window = windows.find(type);
    return window == windows.end() ? nullptr : window->second.get();
}

Task<> WindowsController::Show(std::string_view type, bool hideTop) {
    TaskHandle hiding;
    if (hideTop && !openedWindows.empty()) hiding = tasks.Run(openedWindows.back()->HideWindow());
    if (!Find(type)) windows.emplace(type, windowControllersFactory.Create(type));
    const TaskHandle showing = tasks.Run(openedWindows.emplace_back(Find(type))->ShowWindow());
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

Task<> WindowsController::CloseTop(bool showPrevious) {
    if (openedWindows.empty()) co_return;
    IWindowController* top = openedWindows.back();
    openedWindows.pop_back();
    const TaskHandle hiding = tasks.Run(top->HideWindow());
    TaskHandle showing;
    if (showPrevious && !openedWindows.empty()) showing = tasks.Run(openedWindows.back()->ShowWindow());
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

Task<> WindowsController::Close(IWindowController* window, bool showPrevious) {
    // Its own entry is the one nearest the top: a screen shown twice stands lower down once more, for the way back.
    const auto fromTop = std::find(openedWindows.rbegin(), openedWindows.rend(), window);
    if (fromTop == openedWindows.rend()) co_return;
    const auto entry = std::prev(fromTop.base());
    IWindowController* previous = showPrevious && entry != openedWindows.begin() ? entry[-1] : nullptr;
    const std::vector<IWindowController*> above(std::next(entry), openedWindows.end());
    openedWindows.erase(entry);

    const TaskHandle hiding = tasks.Run(window->HideWindow());
    TaskHandle showing;
    if (previous) {
        showing = tasks.Run(previous->ShowWindow());
        for (IWindowController* later : above) later->BringToFront();
    }
    co_await WhenAll(hiding.Wait(), showing.Wait());
}

}  // namespace core
