#pragma once

#include "bake/job.h"

namespace bake {

/// "<key>.mesh", and "<key>_close.mesh" if the model asks for it.
void BakeModel(Job& job);
/// "<key>.level", a `colony::BakedLevel`.
void BakeFood(Job& job);
/// "<key>.ground", a `colony::BakedGround`.
void BakeGround(Job& job);

}  // namespace bake
