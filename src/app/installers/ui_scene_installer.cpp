#include "app/installers/installers.h"
#include "app/settings/settings_window_model.h"
#include "battle/screens/battle_ui_scene.h"
#include "boosters/skins/skins_installer.h"
#include "colony/screens/screens_installer.h"
#include "core/installers.h"
#include "core/previews/object_to_render_texture_renderer.h"
#include "engine/engine.h"
#include "services/support/support_mail.h"
#include "shop/shop_installer.h"

namespace app {

void UiSceneInstaller::InstallBindings(Scene& scene) {
    scene.GetContainer().Bind<AndroidSupportMessenger>().As<SupportMessenger>();
    AddWindows(WindowsSystemInstaller::InstallBindings(scene));
    HudSystemInstaller::InstallBindings(scene);

    Container& container = scene.GetContainer();
    // The shop sells the colony's and the battle's goods, so it is composed where both are seen.
    shop::ShopInstaller::InstallBindings(
        scene, [&container] { return container.Resolve<SettingsWindowModel>().InstagramUrl; });
    colony::ScreensInstaller::InstallBindings(scene);
    shop::ShopInstaller::InstallPopups(scene);
    container.Bind<ObjectToRenderTextureRendererController>();
    scene.BindComponent<ObjectToRenderTextureRendererView>();
    boosters::SkinsInstaller::InstallBindings(scene);
    battle::BattleUISceneInstaller::InstallBindings(scene);
}

}  // namespace app
