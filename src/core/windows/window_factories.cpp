/*
 * Builds a window from its type name. `WindowsViewContainer` maps the type of a view to the key of
 * its template, `WindowViewsFactory` instantiates and checks that view, and
 * `WindowControllersFactory` makes the controller and joins the two. A type that is not registered
 * ends in `Fail`.
 */
#include "core/windows/window_factories.h"

#include "core/windows/windows_controller.h"
#include "engine/ui/rect_transform.h"

namespace core {

void WindowsViewContainer::Initialize() {
    // Lets `Initialize` run again without reporting each type as a duplicate.
    views.clear();
    for (const auto& [type, key] : appViews) {
        // `emplace` leaves an existing entry alone, so the first of two views with the same type
        // is kept.
        if (!views.emplace(type, key).second) log.Error("Windows container already has view with type : {}", type);
    }
}

const std::string* WindowsViewContainer::GetView(std::string_view type) const {
    if (const auto view = views.find(type); view != views.end()) return &view->second;
    log.Error("Windows container does not contain view with type : {}", type);
    return nullptr;
}

WindowViewsFactory::WindowViewsFactory(WindowsViewContainer& container, Node& viewsRoot)
    : container(container), viewsRoot(viewsRoot) {
    container.Initialize();
}

BaseWindowView& WindowViewsFactory::CreateView(std::string_view type) const {
    const std::string* key = container.GetView(type);
    if (!key) Fail("The view {} cannot be created", type);

    auto& view = viewsRoot.Instantiate<BaseWindowView>(*key, false);
    // `BaseWindowController::View` casts without a check, so a template with another root type has
    // to be caught here.
    if (view.GetTypeName() != type) view.GetNode().Reject(fmt::format("has no {}", type));
    view.Initialize();
    if (RectTransform* rect = view.GetNode().TryRect()) {
        // Clears the offset and size that the template brought along; the layout is forced last so
        // that it works from the new values.
        rect->anchoredPosition = rect->sizeDelta = {};
        view.GetNode().SetLocalScale(1);
        rect->ForceLayout();
    }
    return view;
}

std::unique_ptr<WindowController> WindowControllersFactory::Create(std::string_view type) const {
    const auto window = catalog.windows.find(type);
    if (window == catalog.windows.end()) Fail("The window {} is not in the catalog", type);

    auto controller = window->second.create(container);
    // The stack, the task scope and the view are all set before `Initialize`, because
    // `DoInitialize` may already use them.
    controller->windows = &container.Resolve<WindowsController>();
    controller->tasks.Attach(container.Resolve<Scheduler>());
    controller->windowView = &container.Resolve<WindowViewsFactory>().CreateView(window->second.viewType);
    controller->Initialize();
    return controller;
}

}  // namespace core
