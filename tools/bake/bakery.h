#pragma once

#include "bake/job.h"

namespace bake {

std::vector<Recipe> AllRecipes();

/// Bakes the sources that have changed since the run that wrote `ledger`, and removes what no source makes any more.
/// Returns how many it baked. A malformed source throws, with its file and the reason.
int BakeAll(const Folders& folders, const Path& ledger, IFileSystem& files, const std::vector<Recipe>& recipes);

}  // namespace bake
