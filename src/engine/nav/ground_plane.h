#pragma once

#include "engine/math/math.h"

namespace engine {

/// The vector as seen from above.
inline Vec3 OnGroundPlane(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline Vec3 RightOf(Vec3 heading) {
    return {heading.z, 0, -heading.x};
}

}  // namespace engine
