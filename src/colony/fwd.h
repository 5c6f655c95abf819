#pragma once

#include "core/fwd.h"
#include "visual/fwd.h"

/// The idle game: the world, its ants, the economy and their screens.
namespace colony {

using namespace core;
using namespace visual;

}  // namespace colony
