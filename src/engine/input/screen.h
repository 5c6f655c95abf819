#pragma once

#include "engine/math/math.h"

namespace engine {

/// The part of the window that shows the game, in pixels, with the origin at the bottom left.
struct Screen {
    Int2 size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
    float dpi = 160;
};

}  // namespace engine
