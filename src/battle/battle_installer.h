#pragma once

#include "battle/fwd.h"

namespace battle {

/// What the arena adds: its components, the settings of the whole run, and the bindings of the "Battle" scene.
struct BattleInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    /// The sugar, the levels and the battle boosters, which live for the whole run and take remote values.
    static void InstallRemoteConfig(Scene& project);
    static void InstallBindings(Container& container, Scene& scene);
};

}  // namespace battle
