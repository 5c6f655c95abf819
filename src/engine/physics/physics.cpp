/*
 * Keeps colliders in buckets by layer and group, and answers ray and swept-sphere queries by
 * scanning each bucket's packed bounding spheres. A change only queues a collider through
 * MarkStale; a query runs CatchUp before it scans, so many changes between two queries cost one
 * update. In a bucket, spheres and colliders run in parallel, and each collider holds its own
 * bucket and slot, so all of these must change together.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"

namespace engine {

void Physics::MarkStale(Collider& collider) {
    if (!std::exchange(collider.stale, true)) stale.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // A pointer left in the queue would be followed by the next CatchUp, even if the collider were
    // gone by then.
    if (std::exchange(collider.stale, false)) std::erase(stale, &collider);
    Unlist(collider);
}

void Physics::Unlist(Collider& collider) {
    if (collider.bucket < 0) return;
    Bucket& bucket = buckets[std::exchange(collider.bucket, -1)];
    // The last entry moves into the gap, so removal takes constant time but does not keep the
    // order. Of slots 0 to 4, removing 1 puts the collider from 4 there and corrects its slot.
    bucket.spheres[collider.slot] = bucket.spheres.back();
    bucket.colliders[collider.slot] = bucket.colliders.back();
    bucket.colliders.back()->slot = collider.slot;
    bucket.spheres.pop_back();
    bucket.colliders.pop_back();
}

void Physics::List(Collider& collider) {
    const int layer = collider.GetNode().layer;
    const auto fits = [&](const Bucket& bucket) { return bucket.layer == layer && bucket.group == collider.group; };
    if (collider.bucket < 0 || !fits(buckets[collider.bucket])) {
        Unlist(collider);
        // Without a match the index equals the number of buckets, which is just where the new one
        // lands. Buckets are never erased, so stored indices stay valid.
        collider.bucket = static_cast<int>(std::find_if(buckets.begin(), buckets.end(), fits) - buckets.begin());
        if (collider.bucket == std::ssize(buckets)) buckets.push_back({layer, collider.group});
        Bucket& bucket = buckets[collider.bucket];
        collider.slot = static_cast<int>(bucket.colliders.size());
        bucket.colliders.push_back(&collider);
        bucket.spheres.emplace_back();
    }
    buckets[collider.bucket].spheres[collider.slot] = collider.BoundingSphere();
}

void Physics::CatchUp() {
    // Layers are compared only at the first query of a frame, as this visits each listed collider.
    // Marking instead of listing leaves the buckets unchanged during the walk.
    if (std::exchange(layersCheckedAt, time.frame) != time.frame) {
        for (const Bucket& bucket : buckets) {
            for (Collider* collider : bucket.colliders) {
                if (collider->GetNode().layer != bucket.layer) MarkStale(*collider);
            }
        }
    }
    for (Collider* collider : stale) {
        collider->stale = false;
        List(*collider);
    }
    stale.clear();
}

std::optional<PhysicsHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask mask) {
    CatchUp();
    ray.direction = Normalized(ray.direction);
    std::optional<PhysicsHit> nearest;
    for (const Bucket& bucket : buckets) {
        if (!(MaskOf(bucket.layer) & mask)) continue;
        for (std::size_t i = 0; i < bucket.spheres.size(); ++i) {
            const Vec4 sphere = bucket.spheres[i];
            const Vec3 offset = Vec3(sphere) - ray.origin;
            const float along = glm::dot(offset, ray.direction);
            // The squared radius less the squared distance from the centre to the line; below 0 is
            // a miss. For radius 1 and a centre 5 along and 0.6 aside it is 0.64, so the ray
            // enters at 5 - 0.8 = 4.2.
            const float inside = sphere.w * sphere.w - SqrLength(offset - ray.direction * along);
            if (inside < 0 || along + sphere.w < 0 || along - sphere.w > maxDistance) continue;

            Collider* collider = bucket.colliders[i];
            if (!(MaskOf(collider->GetNode().layer) & mask)) continue;
            const auto distance =
                collider->shape == Collider::Shape::Sphere ? along - std::sqrt(inside) : collider->Intersect(ray);
            // A ray that starts inside a sphere gets a negative distance and does not hit it.
            if (!distance || *distance < 0 || *distance > maxDistance) continue;
            maxDistance = *distance;
            nearest = {collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

std::span<PhysicsHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask mask,
                                          std::span<PhysicsHit> hits, std::optional<int> skippedGroup) {
    if (hits.empty()) return hits;
    CatchUp();
    ray.direction = Normalized(ray.direction);
    // Once the buffer is full it is a heap with the farthest hit on top. Distances are squared until the end.
    const auto nearer = [](const PhysicsHit& a, const PhysicsHit& b) { return a.distance < b.distance; };
    std::size_t count = 0;
    float farthest = NoLimit;
    for (const Bucket& bucket : buckets) {
        if (!(MaskOf(bucket.layer) & mask) || bucket.group == skippedGroup) continue;
        for (std::size_t i = 0; i < bucket.spheres.size(); ++i) {
            const Vec4 sphere = bucket.spheres[i];
            const Vec3 offset = Vec3(sphere) - ray.origin;
            const float distance = SqrLength(offset);
            // Nearness is measured from the start of the sweep to the sphere's centre. Once the
            // buffer is full, this drops whatever is no nearer than the farthest hit kept.
            if (distance >= farthest) continue;
            const float along = std::clamp(glm::dot(offset, ray.direction), 0.f, maxDistance);
            if (SqrLength(offset - ray.direction * along) > (radius + sphere.w) * (radius + sphere.w)) continue;
            if (!(MaskOf(bucket.colliders[i]->GetNode().layer) & mask)) continue;

            const PhysicsHit hit{bucket.colliders[i], Vec3(sphere), distance};
            if (count < hits.size()) {
                hits[count++] = hit;
                if (count < hits.size()) continue;
                std::make_heap(hits.begin(), hits.end(), nearer);
            } else {
                std::pop_heap(hits.begin(), hits.end(), nearer);
                hits.back() = hit;
                std::push_heap(hits.begin(), hits.end(), nearer);
            }
            farthest = hits.front().distance;
        }
    }
    hits = hits.first(count);
    std::sort(hits.begin(), hits.end(), nearer);
    for (PhysicsHit& hit : hits) hit.distance = std::sqrt(hit.distance);
    return hits;
}

}  // namespace engine
