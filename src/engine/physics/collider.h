#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A shape that `Physics` finds while it is enabled. It follows its node. Nothing collides: it only answers queries.
class Collider : public Component {
public:
    enum class Shape { Sphere, Box, Mesh };

    Collider() = default;
    explicit Collider(std::shared_ptr<Mesh> mesh, bool isTrigger = false)
        : shape(Shape::Mesh), mesh(std::move(mesh)), isTrigger(isTrigger) {}

    void Describe(Archive& archive) override;

    /// A query can leave out one group, such as the team of whoever asks.
    int Group() const { return group; }
    void SetGroup(int value);
    /// Call this after changing the shape of one that is enabled.
    void MarkChanged();

    Shape shape = Shape::Sphere;
    Vec3 center;
    float radius = 0.5f;
    Vec3 size{1};
    /// Authored as a key; without one, a mesh collider takes the mesh of its node's renderer.
    std::shared_ptr<Mesh> mesh;
    /// A trigger is found like any other, but is no part of a navigation surface.
    bool isTrigger = false;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// A sphere around it in world space: the centre, and the radius in w.
    Vec4 BoundingSphere() const;
    /// How far along the ray it is first hit, for a box or a mesh.
    std::optional<float> Intersect(const Ray& ray) const;

    std::string meshKey;
    Bounds localBounds;
    int group = 0;
    Subscription following;
    /// Its place in `Physics`.
    int bucket = -1;
    int slot = 0;
    bool stale = false;
};

}  // namespace engine
