#pragma once

#include "colony/fwd.h"

namespace colony {

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace colony
