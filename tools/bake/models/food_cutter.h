#pragma once

#include "bake/models/sculpture.h"

namespace bake {

/// One bite of a food: all of it that is nearer to this centre than to any other.
struct Bite {
    /// Where it was cut from another.
    struct Wall {
        int other;
        std::vector<Polygon> polygons;
    };

    Vec3 center;
    std::vector<Polygon> skin;
    std::vector<Polygon> trim;
    std::vector<Wall> walls;
};

/// Cuts a fused sculpture into bites of about one size that fit together. What is below the ground is left out.
std::vector<Bite> CutIntoBites(const Sculpture& food, int count);

}  // namespace bake
