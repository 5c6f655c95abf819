#pragma once

#include "core/util/extensions.h"
#include "library/fwd.h"

namespace library::shop {

/// Binds the shop's configuration and its inventories, from a settings file.
struct ShopSettingsInstaller {
    std::string ShopConfiguration = "settings/library/shop";

    void InstallBindings(Container& container, Scene& scene) const;
};

/// Binds the controller, the model, the unlock manager and the pools of pages and cells. The game binds its unlock
/// services, as `IUnlockService`, in the order they are asked; the project holds the profile.
struct ShopDependencyInstaller {
    /// The scene's node under which pooled pages and cells wait.
    std::string objectPoolHolder = StringConstants::OBJECT_POOL_GO;
    std::string shopListElementTemplate = "ui/library/shop/cell";
    std::string shopShowroomPageTemplate = "ui/library/shop/page";
    int shopShowroomPagePoolInitSize = 3;
    int shopListElementPoolInitSize = 12;

    void InstallBindings(Container& container, Scene& scene) const;
};

void RegisterComponents(ComponentRegistry& registry);

}  // namespace library::shop
