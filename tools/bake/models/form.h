#pragma once

#include "bake/models/model_source.h"
#include "engine/render/mesh.h"

namespace bake {

/// The geometry of one shape in its own space, both as a surface and as a volume.
class Form {
public:
    /// `refinement` multiplies the number of sides and rings.
    static std::shared_ptr<const Form> Of(const Part& part, float detail, int refinement);
    virtual ~Form() = default;

    /// Negative inside. The sign is exact, the amount roughly the distance to the surface and never much more.
    virtual float Distance(Vec3 point) const = 0;

    Mesh mesh;
    /// For each vertex, how far it is from the bottom to the top, or along a tube.
    std::vector<float> along;

protected:
    /// Adds a ring of vertices, or a single one for a tip, and joins it to the ring before.
    void AddRing(const std::vector<Vec3>& ring, float fraction);
    void JoinLastRingToFirst() { Join(last, first); }

private:
    struct Ring {
        std::uint32_t start = 0;
        std::uint32_t count = 0;
    };

    void Join(Ring lower, Ring upper);

    Ring first;
    Ring last;
};

}  // namespace bake
