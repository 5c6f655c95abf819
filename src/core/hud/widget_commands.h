#pragma once

#include "core/hud/hud_controller.h"

/// How a screen switches its widgets: `showWidget.Create(true).Execute<CurrencyWidgetController>()`, where
/// `showWidget` is an injected provider.
namespace core {

struct BaseWidgetCommand {
    HudController& hudController;
    bool animated;
};

struct ShowWidgetCommand : BaseWidgetCommand {
    template <class T>
    Task<> Execute() const {
        return hudController.ShowWidget<T>(animated);
    }
};

struct HideWidgetCommand : BaseWidgetCommand {
    template <class T>
    Task<> Execute() const {
        return hudController.HideWidget<T>(animated);
    }
};

template <class Command>
class WidgetCommandProvider {
public:
    explicit WidgetCommandProvider(HudController& hudController) : hudController(hudController) {}

    Command Create(bool animated) const { return {{hudController, animated}}; }

private:
    HudController& hudController;
};

class ShowWidgetCommandProvider : public WidgetCommandProvider<ShowWidgetCommand> {
public:
    using WidgetCommandProvider::WidgetCommandProvider;
};

class HideWidgetCommandProvider : public WidgetCommandProvider<HideWidgetCommand> {
public:
    using WidgetCommandProvider::WidgetCommandProvider;
};

}  // namespace core
