#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/scene/scene.h"

/// Small programs that each run one library module in a scene of its own.
namespace examples {

using namespace engine;

/// Puts an example into a new engine: the core's components and the module's, the save store and the profile for the
/// whole run, and the one scene of the example, which it loads.
/// The components of every library module and example, besides the core's and the visual tech's.
void RegisterExampleComponents(ComponentRegistry& registry);

void ComposeExample(Engine& game, const std::function<void(ComponentRegistry&)>& registerComponents,
                    SceneDefinition scene);

}  // namespace examples
