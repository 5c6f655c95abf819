/*
 * Registers the core's component types and binds its services in small groups, so that a program
 * can take the groups it needs. Windows and HUD need more than plain bindings: some of their
 * objects are built by lambdas that reach into the scene or the container. Those lambdas hold the
 * container or scene by reference, or a node by pointer, so these must still exist when a lambda
 * runs.
 */
#include "core/installers.h"

#include "core/audio/audio_manager.h"
#include "core/controls/fading_text.h"
#include "core/controls/maskable_progress.h"
#include "core/controls/numbered_panel.h"
#include "core/controls/page_indicator.h"
#include "core/fitting/canvas_scaler_helper.h"
#include "core/fitting/safe_area.h"
#include "core/fitting/ui_content_scaler.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/flow/game_clock.h"
#include "core/flow/loading_bar_widget.h"
#include "core/flow/scene_components.h"
#include "core/haptics/bounce_button.h"
#include "core/haptics/vibration_controller.h"
#include "core/hud/widget_commands.h"
#include "core/pools/formations.h"
#include "core/previews/item_preview_drawer.h"
#include "core/previews/object_to_render_texture_renderer.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/save_controllers.h"
#include "core/windows/window_commands.h"
#include "core/windows/window_factories.h"

namespace core {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AppEventsBroadcaster, LoadingBarWidget, MenuCommands, PersistentObject>();
    registry.Add<BounceButton>();
    registry.Add<GameController, GameSaveController>();
    registry.Add<ScreenAnimator>();
    registry.Add<FadingText, FadingTextContainer, MaskableProgress, NumberedPanel, PageIndicator>();
    registry.Add<CanvasScalerHelper, HudCanvasScaler, SafeArea, UIContentScaler>();
    // Formation has a pure virtual method and cannot be made, so its two layouts are listed
    // instead of it.
    registry.Add<AIAgentSnapper, GridFormation, TriangleFormation>();
    registry.Add<ItemPreviewDrawer, ObjectToRenderTextureRendererView>();
}

void SaveSystemInstaller::InstallBindings(Container& container) {
    container.Bind<DataContainer>();
    container.Bind<GameClock>();
}

void SaveDataSystemInstaller::InstallBindings(Container& container) {
    container.Bind<SaveDataContainer>();
}

void CommonInstaller::InstallBindings(Scene& scene) {
    scene.BindNewComponent<GameController>();
}

void UserProfileInstaller::InstallBindings(Container& container) {
    container.Bind<BaseUserProfileModel>();
}

void AudioInstaller::InstallBindings(Container& container) {
    container.Bind<AudioFactory>().As<IAudioFactory>();
    container.Bind<MusicAudioChannel>();
    container.Bind<SoundAudioChannel>();
    container.Bind<AudioManager>().As<IAudioManager>().Eager();
}

void VibrationInstaller::InstallBindings(Container& container) {
    container.Bind<VibrationController>();
}

WindowCatalog& WindowsSystemInstaller::InstallBindings(Container& container, Scene& scene) {
    // The views factory below dereferences this pointer when it runs, so the scene must already
    // have the node at this point.
    Node* viewsRoot = scene.Root().Find("viewsRoot");
    container.Bind<WindowsViewContainer>();
    container.Bind<WindowCatalog>();
    container.BindFactory<WindowControllersFactory>([&container] {
        return std::make_unique<WindowControllersFactory>(container, container.Resolve<WindowCatalog>());
    });
    // The pointer is captured by value: the local is gone once this method returns, and a
    // reference to it would dangle.
    container.BindFactory<WindowViewsFactory>([&container, viewsRoot] {
        return std::make_unique<WindowViewsFactory>(container.Resolve<WindowsViewContainer>(), *viewsRoot);
    });
    container.Bind<ShowWindowCommandProvider>();
    container.Bind<HideWindowCommandProvider>();
    container.Bind<ShowModalWindowCommandProvider>();
    container.Bind<HideModalWindowCommandProvider>();
    container.Bind<WindowStackQuery>();
    container.Bind<WindowsController>();
    // Resolved after its binding above, and handed back so that the caller can fill it.
    return container.Resolve<WindowCatalog>();
}

void HudSystemInstaller::InstallBindings(Container& container, Scene& scene) {
    // The search runs when the lambda is called, so it finds the widgets that the scene holds at
    // that moment.
    const auto collectViews = [&scene] {
        return std::make_unique<WidgetViewContainer>(scene.Root().GetAllInChildren<WidgetView>(),
                                                     scene.GetEngine().log);
    };
    // The factory takes the whole container because a controller gets its services through its
    // constructor, and is made only at its first show or hide.
    container.BindFactory<WidgetControllerFactory>(
        [&container] { return std::make_unique<WidgetControllerFactory>(container); });
    container.BindFactory<WidgetViewContainer>(collectViews).Eager();
    container.Bind<ShowWidgetCommandProvider>();
    container.Bind<HideWidgetCommandProvider>();
    container.Bind<HudController>();
}

}  // namespace core
