#pragma once

#include "bake/models/sculpture.h"

namespace bake {

struct SculptOptions {
    /// See `Sculpture::fused`.
    bool fused = false;
    int refinement = 1;
};

/// Works out a part and all that it uses, which is read through the job.
Sculpture Sculpt(const Part& root, Job& job, SculptOptions options = {});

}  // namespace bake
