#pragma once

#include "engine/math/math.h"
#include "visual/fwd.h"

namespace visual {

/// Points spread evenly over a sphere, along a spiral from +Z to -Z.
struct EvenSphereDistribution {
    static Vec3 Calculate(int count, int index, float radius) {
        constexpr float TurnsPerPoint = 0.618003f;
        if (count < 2) return Vec3(0);
        const float polar = std::acos(1 - 2 * static_cast<float>(index) / static_cast<float>(count - 1));
        const float around = static_cast<float>(index) * 2 * Pi * TurnsPerPoint;
        return Vec3(std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around), std::cos(polar)) * radius;
    }
};

}  // namespace visual
