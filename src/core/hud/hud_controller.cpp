/*
 * Indexes a scene's widget views by type name and wires each new controller to its view.
 */
#include "core/hud/hud_controller.h"

namespace core {

WidgetViewContainer::WidgetViewContainer(const std::vector<WidgetView*>& views, Log& log) : log(log) {
    for (WidgetView* view : views) {
        view->SetActive(false);
        // On a duplicate type the first view is kept; the second is logged, stays hidden and
        // cannot be fetched.
        if (!widgetViews.emplace(view->GetTypeName(), view).second) {
            log.Error("Hud already has widget with type : {}", view->GetTypeName());
        }
    }
}

WidgetView* WidgetViewContainer::GetWidgetView(std::string_view type) const {
    const auto view = widgetViews.find(type);
    if (view == widgetViews.end()) {
        log.Error("Hud does not contain widget with type : {}", type);
        return nullptr;
    }
    view->second->Initialize();
    return view->second;
}

void WidgetControllerFactory::Connect(WidgetControllerBase& controller, std::string_view viewType) const {
    controller.tasks.Attach(container.Resolve<Scheduler>());
    // Tasks and view are set before Initialize so that it can use them. The view may be null here,
    // and Initialize still runs.
    controller.widgetView = container.Resolve<WidgetViewContainer>().GetWidgetView(viewType);
    controller.Initialize();
}

}  // namespace core
