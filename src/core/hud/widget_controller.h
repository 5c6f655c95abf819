#pragma once

#include "core/hud/widget_view.h"
#include "core/windows/view_controller.h"

namespace core {

class IWidgetController {
public:
    virtual ~IWidgetController() = default;
    virtual Task<> ShowWidget(bool animated) = 0;
    virtual Task<> HideWidget(bool animated) = 0;
};

/// The part of `WidgetController` that does not depend on the view's type.
class WidgetControllerBase : public IWidgetController, public ViewController {
public:
    void Initialize() final {
        if (widgetView) DoInitialize();
    }
    void Dispose() final {
        if (widgetView) DoDispose();
    }
    Task<> ShowWidget(bool animated) override;
    Task<> HideWidget(bool animated) override;

    /// False if the scene lacks its view; it is then never shown or hidden.
    bool HasView() const { return widgetView != nullptr; }

protected:
    WidgetView* widgetView = nullptr;

private:
    friend class WidgetControllerFactory;
};

/// The logic of one widget. It gets its services through its constructor, and is made when it is first shown or hidden.
template <class T>
class WidgetController : public WidgetControllerBase {
public:
    using ViewType = T;

    T& View() const { return static_cast<T&>(*widgetView); }
};

}  // namespace core
