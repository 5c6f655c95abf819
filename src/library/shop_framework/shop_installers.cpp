/*
 * Binds what a shop needs, in two steps: settings give the configuration and the list of
 * inventories, and dependencies give the controller, model, unlock manager and pools. The
 * factories resolve their needs when they run, through the container they hold by reference, so it
 * must outlive them.
 */
#include "library/shop_framework/shop_installers.h"

#include "core/util/extensions.h"
#include "engine/engine.h"
#include "library/shop_framework/shop_controller.h"
#include "library/shop_framework/shop_view.h"
#include "library/shop_framework/unlocking.h"

namespace library::shop {

void ShopSettingsInstaller::InstallBindings(Container& container, Scene& scene) const {
    scene.BindSettings<shop::ShopConfiguration>(ShopConfiguration);
    container.BindFactory<ShopInventories>([&container] {
        auto inventories = std::make_unique<ShopInventories>();
        // The list keeps addresses of the inventories inside the resolved configuration, so `each`
        // must be a reference and the configuration must outlive the list unchanged.
        for (const ShopInventory& each : container.Resolve<shop::ShopConfiguration>().Inventories)
            inventories->push_back(&each);
        return inventories;
    });
}

void ShopDependencyInstaller::InstallBindings(Container& container, Scene& scene) const {
    // Transient, because a view owns its controller and a controller its model, each through a
    // unique pointer.
    container.BindTransient<ShopController>();
    container.BindTransient<ShopModel>();
    container.BindFactory<UnlockManager>([&container] {
        return std::make_unique<UnlockManager>(container.Resolve<BaseUserProfileModel>(),
                                               container.ResolveAll<IUnlockService>());
    });
    // A holder already in the scene is reused; otherwise one is made. Both pools share it.
    Node* holder = scene.Root().TryFind(objectPoolHolder);
    if (!holder) holder = &scene.Root().CreateChild(objectPoolHolder);
    // Copies the installer, so that the template and size are still there if the factory runs
    // after this method has returned.
    container.BindFactory<ShopShowroomPage::ObjectPool>([*this, holder] {
        return std::make_unique<ShopShowroomPage::ObjectPool>(shopShowroomPageTemplate, shopShowroomPagePoolInitSize,
                                                              *holder);
    });
    container.BindFactory<ShopListElement::Factory>([*this, holder] {
        return std::make_unique<ShopListElement::Factory>(std::make_unique<PrewarmComponentMemoryPool<ShopListElement>>(
            shopListElementTemplate, shopListElementPoolInitSize, *holder));
    });
}

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<ShopView, ShopShowroomPage, ShopListElement, ShopViewListener>();
}

}  // namespace library::shop
