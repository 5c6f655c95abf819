#pragma once

#include "engine/fwd.h"

namespace app {

constexpr char ProgramName[] = "formicary";

/// Every component that the game's templates name.
void RegisterComponents(engine::ComponentRegistry& registry);
/// Puts Formicary into a new engine and starts it.
void ComposeGame(engine::Engine& game);

}  // namespace app
