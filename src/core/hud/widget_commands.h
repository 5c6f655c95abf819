#pragma once

#include "core/hud/hud_controller.h"

/// How a screen switches its widgets: `showWidget.Create(true).Execute<CurrencyWidgetController>()`, where
/// `showWidget` is an injected provider.
namespace core {

template <class Command>
class WidgetCommandProvider;

/// Holds the HUD for one command; only the command's provider makes one, so nothing else reaches the HUD through it.
class BaseWidgetCommand {
protected:
    BaseWidgetCommand(HudController& hudController, bool animated) : hudController(hudController), animated(animated) {}

    HudController& hudController;
    bool animated;
};

class ShowWidgetCommand final : BaseWidgetCommand {
public:
    template <class T>
    Task<> Execute() const {
        return hudController.ShowWidget<T>(animated);
    }

private:
    friend class WidgetCommandProvider<ShowWidgetCommand>;
    using BaseWidgetCommand::BaseWidgetCommand;
};

class HideWidgetCommand final : BaseWidgetCommand {
public:
    template <class T>
    Task<> Execute() const {
        return hudController.HideWidget<T>(animated);
    }

private:
    friend class WidgetCommandProvider<HideWidgetCommand>;
    using BaseWidgetCommand::BaseWidgetCommand;
};

template <class Command>
class WidgetCommandProvider {
public:
    explicit WidgetCommandProvider(HudController& hudController) : hudController(hudController) {}

    Command Create(bool animated) const { return Command(hudController, animated); }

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
