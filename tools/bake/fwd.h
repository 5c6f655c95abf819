#pragma once

#include "engine/fwd.h"

/// Turns the text sources under assets/ into what the game loads.
namespace bake {

using namespace engine;

}  // namespace bake
