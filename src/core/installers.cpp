#include "core/installers.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/flow/loading_bar_widget.h"
#include "core/flow/scene_components.h"
#include "core/hud/widget_commands.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/save_controllers.h"
#include "core/windows/window_commands.h"
#include "core/windows/window_factories.h"

namespace core {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AppEventsBroadcaster, LoadingBarWidget, MenuCommands, PersistentObject>();
    registry.Add<GameController, GameSaveController>();
    registry.Add<ScreenAnimator>();
}

void SaveSystemInstaller::InstallBindings(Scene& scene) {
    scene.GetContainer().Bind<DataContainer>();
}

void SaveDataSystemInstaller::InstallBindings(Scene& scene) {
    scene.GetContainer().Bind<SaveDataContainer>();
}

void CommonInstaller::InstallBindings(Scene& scene) {
    scene.BindNewComponent<GameController>();
}

void UserProfileInstaller::InstallBindings(Scene& scene) {
    scene.GetContainer().Bind<BaseUserProfileModel>();
}

WindowCatalog& WindowsSystemInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    Node* viewsRoot = scene.Root().Find("viewsRoot");
    container.Bind<WindowsViewContainer>();
    container.Bind<WindowCatalog>();
    container.Bind<WindowControllersFactory>();
    container.BindFactory<WindowViewsFactory>([&container, viewsRoot] {
        return std::make_unique<WindowViewsFactory>(container.Resolve<WindowsViewContainer>(), *viewsRoot);
    });
    container.Bind<ShowWindowCommandProvider>();
    container.Bind<HideWindowCommandProvider>();
    container.Bind<ShowModalWindowCommandProvider>();
    container.Bind<HideModalWindowCommandProvider>();
    container.Bind<WindowsController>();
    return container.Resolve<WindowCatalog>();
}

void HudSystemInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    const auto collectViews = [&scene] {
        return std::make_unique<WidgetViewContainer>(scene.Root().GetAllInChildren<WidgetView>(),
                                                     scene.GetEngine().log);
    };
    container.Bind<WidgetControllerFactory>();
    container.BindFactory<WidgetViewContainer>(collectViews).Eager();
    container.Bind<ShowWidgetCommandProvider>();
    container.Bind<HideWidgetCommandProvider>();
    container.Bind<HudController>();
}

}  // namespace core
