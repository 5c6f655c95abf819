#pragma once

#include "app/fwd.h"

/// What is bound where. Objects with a role are initialised, ticked and disposed in the order of these bindings.
namespace app {

/// Everything that lives for the whole run.
void InstallProject(Scene& project);

struct ProjectInstaller {
    static void InstallBindings(Scene& scene);
};

/// The settings that remote configuration may overwrite and that live for the whole run.
struct RemoteConfigInstaller {
    static void InstallBindings(Scene& scene);
};

struct SplashSceneInstaller {
    static void InstallBindings(Scene& scene);
};

struct LoadingSceneInstaller {
    static void InstallBindings(Scene& scene);
};

/// The colony.
struct GameSceneInstaller {
    static void InstallBindings(Scene& scene);
};

/// The arena. It may use the bindings of the colony.
void InstallBattleScene(Scene& scene);

/// Every window and widget. It may use the bindings of the colony and the arena.
struct UiSceneInstaller {
    static void InstallBindings(Scene& scene);
};

/// Says how each window is made.
void AddWindows(WindowCatalog& windows);

}  // namespace app
