/*
 * Declares the registration call; a forward-declared registry suffices for its reference
 * parameter.
 */
#pragma once

#include "engine/fwd.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
