/*
 * Turns a widget's input off before its view shows or hides, and back on only through EnableAfter;
 * both methods need a non-null widgetView.
 */
#include "core/hud/widget_controller.h"

#include "engine/engine.h"

namespace core {

Task<> WidgetControllerBase::ShowWidget(bool animated) {
    widgetView->SetWidgetInteractable(false);
    return EnableAfter(
        widgetView->Show(animated), [this] { widgetView->SetWidgetInteractable(true); }, &widgetView->GetEngine().log);
}

Task<> WidgetControllerBase::HideWidget(bool animated) {
    Supersede();
    widgetView->SetWidgetInteractable(false);
    return widgetView->Hide(animated);
}

}  // namespace core
