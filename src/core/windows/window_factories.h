#pragma once

#include <map>

#include "core/windows/base_window_controller.h"

namespace core {

/// The template of each type of window view.
class WindowsViewContainer {
public:
    struct Template {
        std::string_view type;
        std::string key;
    };

    explicit WindowsViewContainer(Log& log) : log(log) {}

    /// Builds the look-up from `appViews`; the first template of a type wins.
    void Initialize();
    /// The template's key; null, and logged, if there is none.
    const std::string* GetView(std::string_view type) const;

    std::vector<Template> appViews;

private:
    Log& log;
    std::map<std::string_view, std::string> views;
};

/// Makes window views, hidden, below the node that holds them all.
class WindowViewsFactory {
public:
    WindowViewsFactory(WindowsViewContainer& container, Node& viewsRoot);

    BaseWindowView& CreateView(std::string_view type) const;

private:
    WindowsViewContainer& container;
    Node& viewsRoot;
};

/// Which windows there are, and how each is made. The application fills it, so that whoever opens a window needs no
/// more than a forward declaration of its controller.
class WindowCatalog {
public:
    explicit WindowCatalog(WindowsViewContainer& views) : views(views) {}

    /// `templateKey` names the layout whose root has the controller's view.
    template <class Controller>
    void Add(std::string templateKey) {
        const std::string_view viewType = TypeName<typename Controller::ViewType>();
        views.appViews.push_back({viewType, std::move(templateKey)});
        windows[TypeName<Controller>()] = {viewType, [](Container& container) -> std::unique_ptr<WindowController> {
                                               return container.Create<Controller>();
                                           }};
    }

    template <class Controller>
    bool Has() const {
        return windows.contains(TypeName<Controller>());
    }

private:
    friend class WindowControllersFactory;

    struct Window {
        std::string_view viewType;
        std::unique_ptr<WindowController> (*create)(Container&);
    };

    WindowsViewContainer& views;
    std::map<std::string_view, Window> windows;
};

/// Makes a controller, then its view, and initialises it.
class WindowControllersFactory {
public:
    WindowControllersFactory(Container& container, WindowCatalog& catalog) : container(container), catalog(catalog) {}

    std::unique_ptr<WindowController> Create(std::string_view type) const;

private:
    Container& container;
    WindowCatalog& catalog;
};

}  // namespace core
