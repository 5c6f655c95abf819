#pragma once

#include <glm/gtc/noise.hpp>

#include "engine/math/math.h"
#include "visual/fwd.h"

namespace visual {

/// Smooth noise from 0 to 1.
inline float PerlinNoise(Vec2 point) {
    return Clamp01(glm::perlin(point) * 0.5f + 0.5f);
}

}  // namespace visual
