/*
 * Declares the one call that registers the module's components.
 */
#pragma once

#include "visual/fwd.h"

namespace visual {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace visual
