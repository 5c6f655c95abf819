#pragma once

#include "bake/models/food_cutter.h"
#include "colony/world/baked/baked_level.h"

namespace bake {

/// Sorts bites into stages, from the top and the front down, so that what is left always stands on the ground, and
/// prepares each stage for play. Throws if a bite hangs in the air or has no neighbour.
std::vector<colony::BakedStage> ArrangeInStages(const std::vector<Bite>& bites);

}  // namespace bake
