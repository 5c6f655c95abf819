#pragma once

#include "services/fwd.h"

/// Puts the layers together into the game.
namespace app {

using namespace services;

}  // namespace app
