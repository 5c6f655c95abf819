#pragma once

#include "colony/fwd.h"

namespace colony {

/// The colony's screens, for the application's installers.
struct ScreensInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
    /// Into the interface's scene.
    static void InstallBindings(Container& container, Scene& scene);
};

}  // namespace colony
