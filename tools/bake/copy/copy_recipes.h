#pragma once

#include "bake/job.h"

namespace bake {

void CopyFile(Job& job);
/// Checks that it parses.
void CopyJson(Job& job);
/// A PNG as many pixels large as the picture's width and height say.
void RasteriseSvg(Job& job);

}  // namespace bake
