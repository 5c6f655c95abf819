#pragma once

#include "bake/job.h"

namespace bake {

/// Turns "<key>.grade.json" into "<key>.png", the colour table of a `LightSettings`.
void BakeGrade(Job& job);

}  // namespace bake
