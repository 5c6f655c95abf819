#pragma once

#include "app/fwd.h"

/// What is bound where. Objects with a role are initialised, ticked and disposed in the order of these bindings.
namespace app {

/// Everything that lives for the whole run.
void InstallProject(Container& container, Scene& project);

struct ProjectInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// The settings that remote configuration may overwrite and that live for the whole run.
struct RemoteConfigInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

struct SplashSceneInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

struct LoadingSceneInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// The colony.
struct GameSceneInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// The arena. It may use the bindings of the colony.
void InstallBattleScene(Container& container, Scene& scene);

/// Every window and widget. It may use the bindings of the colony and the arena.
struct UiSceneInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// Says how each window is made.
void AddWindows(WindowCatalog& windows);

}  // namespace app
