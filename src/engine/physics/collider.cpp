/*
 * Keeps a collider's shape known to physics and tests rays against it. While enabled, it marks
 * itself stale whenever its node moves or its shape or group changes. `MarkChanged` refreshes the
 * local bounds, from which both the bounding sphere and the box test work. Rays are brought into
 * the space of the node, so the shapes themselves are never transformed.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

/// 0 for a ray that starts inside.
std::optional<float> IntersectBox(const Ray& ray, const Bounds& box) {
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces is either between them all the way or never. Dividing
        // by 0 could give NaN for an origin right on a face.
        if (ray.direction[i] == 0) {
            if (ray.origin[i] < box.min[i] || ray.origin[i] > box.max[i]) return std::nullopt;
            continue;
        }
        const float a = (box.min[i] - ray.origin[i]) / ray.direction[i];
        const float b = (box.max[i] - ray.origin[i]) / ray.direction[i];
        // The ray is inside the box where it is between all three pairs of faces. From -3 towards
        // a box from -1 to 1 it enters at 2 and leaves at 4; for a box behind, `leave` is negative
        // and there is no hit.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Front faces only. The slack keeps a ray from slipping between two triangles.
std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float Slack = 1e-5f;
    const Vec3 across = glm::cross(ray.direction, c - a);
    const float determinant = glm::dot(b - a, across);
    // Zero means the ray runs along the triangle, and less that it comes from behind.
    if (determinant <= 0) return std::nullopt;
    const Vec3 along = glm::cross(ray.origin - a, b - a);
    const float u = glm::dot(ray.origin - a, across) / determinant;
    const float v = glm::dot(ray.direction, along) / determinant;
    const float distance = glm::dot(c - a, along) / determinant;
    return u >= -Slack && v >= -Slack && u + v <= 1 + Slack && distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

void Collider::Describe(Archive& archive) {
    archive.Field("shape", shape);
    archive.Field("center", center);
    archive.Field("radius", radius);
    archive.Field("size", size);
    archive.Field("mesh", meshKey);
    archive.Field("isTrigger", isTrigger);
}

void Collider::OnLoad() {
    if (!meshKey.empty()) mesh = GetEngine().assets.Get<Mesh>(meshKey);
}

void Collider::OnEnable() {
    if (shape == Shape::Mesh && !mesh) {
        if (const auto* renderer = GetNode().TryGet<MeshRenderer>()) mesh = renderer->mesh;
        if (!mesh) {
            SetEnabled(false);
            GetNode().Reject("has no mesh for its collider");
        }
    }
    // This has to come before `MarkChanged`, which does nothing without a subscription.
    following = GetNode().OnMoved.Subscribe([this] { GetEngine().physics.MarkStale(*this); });
    MarkChanged();
}

void Collider::OnDisable() {
    // From here on `MarkChanged` and `SetGroup` leave physics alone, until the collider is enabled
    // again.
    following.Reset();
    GetEngine().physics.Remove(*this);
}

void Collider::SetGroup(int value) {
    group = value;
    if (following) GetEngine().physics.MarkStale(*this);
}

// A new center, size, shape or mesh reaches the bounds only through this call. While disabled it
// can be left out, as `OnEnable` makes it anyway.
void Collider::MarkChanged() {
    if (!following) return;
    localBounds = shape == Shape::Mesh ? mesh->CalculateBounds() : Bounds::Around(center, size);
    GetEngine().physics.MarkStale(*this);
}

Vec4 Collider::BoundingSphere() const {
    const Mat4& matrix = GetNode().WorldMatrix();
    // The longest axis decides, so the sphere covers the shape under uneven scale: a scale of 1, 2
    // and 3 turns a radius of 0.5 into 1.5.
    const float scale = std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
    const float reach = shape == Shape::Sphere ? radius : glm::length(localBounds.Size()) / 2;
    return {TransformPoint(matrix, localBounds.Center()), reach * scale};
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4& matrix = GetNode().WorldMatrix();
    // A node flattened to no volume has no inverse, so no ray hits it.
    if (glm::determinant(matrix) == 0) return std::nullopt;
    // The direction is not normalised again, so distances along it stay those of the world.
    const Mat4 inverse = glm::inverse(matrix);
    const Ray local{TransformPoint(inverse, ray.origin), TransformVector(inverse, ray.direction)};
    if (shape == Shape::Box) {
        const auto distance = IntersectBox(local, localBounds);
        // A ray that starts inside gives 0 and counts as a miss. An empty optional compares as
        // less than any number, so a miss stays one.
        return distance > 0.f ? distance : std::nullopt;
    }

    std::optional<float> nearest;
    for (const auto& indices : mesh->submeshes) {
        // Leftover indices that make no full triangle are ignored. Adding to `i` rather than
        // subtracting from the size keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto distance = IntersectTriangle(local, mesh->vertices[indices[i]], mesh->vertices[indices[i + 1]],
                                                    mesh->vertices[indices[i + 2]]);
            if (distance && (!nearest || distance < nearest)) nearest = distance;
        }
    }
    return nearest;
}

}  // namespace engine
