#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "visual/fwd.h"

namespace visual {

/// Tells whether a cut would go deep enough into a mesh.
struct DepthIntersection {
    /// Whether the vertices within `maxDistance` of `intersection` reach more than `requiredDepth` past its plane x = 0
    /// on both sides.
    static bool Intersect(const Node& intersection, const Node& model, const Mesh& mesh, float requiredDepth,
                          float maxDistance) {
        float min = 0;
        float max = 0;
        for (const Vec3& vertex : mesh.vertices) {
            const Vec3 point = intersection.InverseTransformPoint(model.TransformPoint(vertex));
            if (glm::length(point) > maxDistance) continue;
            min = std::min(min, point.x);
            max = std::max(max, point.x);
            if (min < -requiredDepth && max > requiredDepth) return true;
        }
        return false;
    }
};

}  // namespace visual
