#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace engine {

/// Random numbers that repeat for a seed on every platform, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }
    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max) {
        const std::int64_t span = std::int64_t{max} - min;
        return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }
    Vec3 InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

private:
    template <class Vec>
    Vec InsideUnitBall() {
        Vec point;
        do {
            for (int i = 0; i < Vec::length(); ++i) point[i] = Range(-1.f, 1.f);
        } while (SqrLength(point) > 1);
        return point;
    }

    std::uint64_t state;
};

}  // namespace engine
