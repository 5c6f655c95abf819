/*
 * Declares the single call that registers all the decor components.
 */
#pragma once

#include "colony/fwd.h"

namespace colony {

void RegisterDecorComponents(ComponentRegistry& registry);

}  // namespace colony
