#pragma once

#include "battle/fwd.h"

namespace battle {

/// The arena's windows and its power-up widget: their components, and how each window is made.
struct BattleWindowsInstaller {
    static void RegisterComponents(ComponentRegistry& registry);
    static void AddWindows(WindowCatalog& windows);
};

}  // namespace battle
