/*
 * Evaluates a cubic Hermite curve, working out the slopes at both ends of a stretch from the
 * neighbouring keys on each call. Transfer rejects times that do not rise, since equal times would
 * make Secant divide by zero.
 */
#include "engine/math/curve.h"

#include "engine/assets/archive.h"

namespace engine {

namespace {

float Secant(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on either side, and flat at a peak: this is what rules out overshoot.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t i) {
    if (i == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Secant(keys[i], keys[i + 1]);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer to the gentler one.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written so that NaN also ends here. With a single key, this line and the next settle every
    // time, so the search below can count on a key at i + 1.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    std::size_t i = 0;
    while (keys[i + 1].x <= time) ++i;
    const float span = keys[i + 1].x - keys[i].x;
    const float t = (time - keys[i].x) / span;
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(keys, i) - t * SlopeAt(keys, i + 1));
    return LerpUnclamped(keys[i].y, keys[i + 1].y, blend) + bend * span;
}

void Curve::Transfer(Archive& archive) {
    archive.Value(keys);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].x <= keys[i - 1].x) archive.Reject("the times of a curve must rise");
    }
}

}  // namespace engine
