/*
 * Turns linear progress into eased progress from one formula a family. `Eased` uses the position
 * of a name in the enum to pick the family and the mirroring, so the enum and `Families` must
 * change together.
 */
#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace engine {

namespace {

float BounceOut(float t) {
    constexpr float Stiffness = 7.5625f;
    // Each arc meets the next at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75.
    const auto arc = [&](float middle, float lowest) { return Stiffness * (t - middle) * (t - middle) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // Some formulas miss the ends: the exponential one gives about 0.001 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    const int index = static_cast<int>(ease) - 1;
    // `OutQuad` is 5, so index 4: family 1, form 1, and 0.5 becomes 0.75.
    const auto in = Families[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
