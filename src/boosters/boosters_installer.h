#pragma once

#include "boosters/fwd.h"

namespace boosters {

/// Where the boosters and the wheel are bound, and how their windows are made.
struct BoostersInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
    /// Into the colony's scene.
    static void InstallBindings(Container& container, Scene& scene);
};

}  // namespace boosters
