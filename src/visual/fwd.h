#pragma once

#include "engine/fwd.h"

/// Mesh tools, geometry, paths, eyes, and the components that feed the shaders.
namespace visual {

using namespace engine;

}  // namespace visual
