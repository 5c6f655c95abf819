#pragma once

#include "bake/job.h"

namespace bake {

/// Lists every ground, level and nest that the settings name, with its size and SHA-256 sum.
void BakeCatalogue(Job& job);

/// Divides a full bake for a build that downloads its content: `shipped` gets everything but the bundles that are not
/// essential, and `served` becomes the folder to put on a static web server.
void Distribute(const Path& baked, const Path& shipped, const Path& served, IFileSystem& files);

}  // namespace bake
