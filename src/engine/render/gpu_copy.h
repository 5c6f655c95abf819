#pragma once

#include <memory>

namespace engine {

/// Where the renderer keeps its copy of a mesh or texture. It goes with its owner, and a copied owner starts without.
class GpuCopy {
public:
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        stale = true;
        return *this;
    }

    std::shared_ptr<void> resource;
    bool stale = true;
};

}  // namespace engine
