/*
 * Declares the registration of world and tutorial components with a registry.
 */
#pragma once

#include "colony/fwd.h"

namespace colony {

void RegisterWorldComponents(ComponentRegistry& registry);
void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace colony
