#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/time.h"
#include "engine/fwd.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"

namespace engine {

struct PhysicsHit {
    Collider* collider = nullptr;
    /// Where a ray meets it; for a sphere query, its centre.
    Vec3 point;
    /// From the start of the query to `point`.
    float distance = 0;
};

/// Finds the enabled colliders by layer, where they are at this moment. Queries allocate nothing. A node that has
/// changed its layer may not be found on the new one until the next frame. One for each engine.
class Physics {
public:
    static constexpr float NoLimit = std::numeric_limits<float>::max();

    explicit Physics(const Time& time) : time(time) {}

    /// The first collider that the ray enters.
    std::optional<PhysicsHit> Raycast(Ray ray, float maxDistance = NoLimit, LayerMask mask = AllLayers);
    /// Fills `hits` with the nearest of the colliders whose bounding spheres the swept sphere touches, the nearest
    /// first, and returns the part filled. A short buffer is much cheaper than a long one in a crowd.
    std::span<PhysicsHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask,
                                     std::span<PhysicsHit> hits, std::optional<int> skippedGroup = {});

private:
    friend class Collider;

    /// The colliders of one layer and group. A scan of packed spheres beats a tree at a few thousand.
    struct Bucket {
        int layer;
        int group;
        std::vector<Vec4> spheres;
        std::vector<Collider*> colliders;
    };

    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    void Unlist(Collider& collider);
    void List(Collider& collider);
    void CatchUp();

    const Time& time;
    std::uint64_t layersCheckedAt = 0;
    std::vector<Bucket> buckets;
    std::vector<Collider*> stale;
};

}  // namespace engine
