#pragma once

#include "engine/fwd.h"

/// The host interfaces on SDL and POSIX, and the window that runs a game.
namespace desktop {

using namespace engine;

}  // namespace desktop
