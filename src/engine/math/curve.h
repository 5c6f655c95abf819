#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/math/math.h"

namespace engine {

/// A smooth function through authored keys, written as `[[time, value], ...]`. It never overshoots a key, and is
/// flat beyond the first and the last.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
    void Transfer(Archive& archive);
};

}  // namespace engine
