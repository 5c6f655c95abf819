#pragma once

#include "desktop/fwd.h"
#include "engine/math/math.h"

namespace desktop {

/// The part of a window that shows the game: all of it, unless it is wider than 3:4.
inline Int2 ViewportSize(Int2 window) {
    return {std::min(window.x, window.y * 3 / 4), window.y};
}

}  // namespace desktop
