#pragma once

#include "desktop/fwd.h"

/// Scripted play: the real game on a virtual clock, for tests, benchmarks and screenshots.
namespace drive {

using namespace engine;

}  // namespace drive
