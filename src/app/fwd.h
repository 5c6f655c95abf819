#pragma once

#include "core/fwd.h"

/// Puts the layers together into the game.
namespace app {

using namespace core;

}  // namespace app
