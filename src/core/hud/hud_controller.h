#pragma once

#include <map>

#include "core/hud/widget_controller.h"

namespace core {

/// The widget views of a scene, by type. It hides them all when it is made.
class WidgetViewContainer {
public:
    WidgetViewContainer(const std::vector<WidgetView*>& views, Log& log);

    /// Initialises the view; null, and logged, if there is none of this type.
    WidgetView* GetWidgetView(std::string_view type) const;

private:
    Log& log;
    std::map<std::string_view, WidgetView*> widgetViews;
};

/// Makes a controller, gives it its view, and initialises it.
class WidgetControllerFactory {
public:
    explicit WidgetControllerFactory(Container& container) : container(container) {}

    template <class T>
    std::unique_ptr<T> Create() const {
        auto controller = container.Create<T>();
        Connect(*controller, TypeName<typename T::ViewType>());
        return controller;
    }

private:
    void Connect(WidgetControllerBase& controller, std::string_view viewType) const;

    Container& container;
};

/// One controller for each type of widget. There is no stack. The task of each operation ends when the animation has,
/// and dropping it does not stop that. The game reaches it through the commands of widget_commands.h.
class HudController {
public:
    HudController(WidgetControllerFactory& factory, Scheduler& scheduler)
        : widgetControllerFactory(factory), tasks(scheduler) {}

    template <class T>
    Task<> ShowWidget(bool animated) {
        return Run(Get<T>(), &IWidgetController::ShowWidget, animated);
    }
    template <class T>
    Task<> HideWidget(bool animated) {
        return Run(Get<T>(), &IWidgetController::HideWidget, animated);
    }

private:
    template <class T>
    WidgetControllerBase& Get() {
        auto& controller = hudWidgetControllers[TypeName<T>()];
        if (!controller) controller = widgetControllerFactory.Create<T>();
        return *controller;
    }
    Task<> Run(WidgetControllerBase& widget, Task<> (IWidgetController::*operation)(bool), bool animated) {
        return widget.HasView() ? tasks.Run((widget.*operation)(animated)).Wait() : Task<>();
    }

    WidgetControllerFactory& widgetControllerFactory;
    std::map<std::string_view, std::unique_ptr<WidgetControllerBase>> hudWidgetControllers;
    TaskScope tasks;
};

}  // namespace core
