#pragma once

#include <functional>

#include "shop/fwd.h"

namespace shop {

/// The shop's bindings. The profile is the project's; the rest needs the colony's and the battle's models, so it goes
/// into the interface's scene, which sees both.
struct ShopInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
    /// For the project: the remote switches.
    static void InstallRemoteConfig(Scene& scene);
    /// For the colony's scene: what the colony's economy loads with its own.
    static void InstallColonyBindings(Scene& scene);
    /// For the interface's scene. `socialUrl` gives the link of the social page.
    static void InstallBindings(Container& container, Scene& scene, std::function<std::string()> socialUrl);
    /// For the interface's scene.
    static void InstallPopups(Container& container);
};

}  // namespace shop
