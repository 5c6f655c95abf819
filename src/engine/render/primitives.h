#pragma once

#include "engine/render/mesh.h"

/// Plain shapes around the origin, each one unit across.
namespace engine {

Mesh MakeSphere(int segments, int rings);
Mesh MakeCube();
/// Flat on the ground, facing up.
Mesh MakePlane();

}  // namespace engine
