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

namespace {

/// What the windows and widgets take: the screens' models, the shop, its popups and the previews.
void BindWindowsDependencies(Container& container, Scene& scene) {
    container.Bind<AndroidSupportMessenger>().As<SupportMessenger>();
    // The shop sells the colony's and the battle's goods, so it is composed where both are seen.
    shop::ShopInstaller::InstallBindings(
        container, scene, [&container] { return container.Resolve<SettingsWindowModel>().InstagramUrl; });
    colony::ScreensInstaller::InstallBindings(container, scene);
    shop::ShopInstaller::InstallPopups(container);
    container.Bind<ObjectToRenderTextureRendererController>();
    scene.BindComponent<ObjectToRenderTextureRendererView>();
    boosters::SkinsInstaller::InstallBindings(scene);
    battle::BattleUISceneInstaller::InstallBindings(container);
}

}  // namespace

void UiSceneInstaller::InstallBindings(Container& container, Scene& scene) {
    AddWindows(WindowsSystemInstaller::InstallBindings(container, scene));
    HudSystemInstaller::InstallBindings(container, scene);
    BindWindowsDependencies(container, scene);
}

}  // namespace app
