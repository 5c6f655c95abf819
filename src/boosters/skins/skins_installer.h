#pragma once

#include "boosters/fwd.h"

namespace boosters {

/// The skins' components and windows, for the interface's scene.
class SkinsInstaller {
public:
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
    static void InstallBindings(Scene& scene);
};

}  // namespace boosters
