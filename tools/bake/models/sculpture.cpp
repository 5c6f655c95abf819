/*
 * Works out what can be seen of a list of bodies, and in which colour. The basis is each body's
 * signed distance, negative inside, from which the private tests decide whether a point is cut
 * away, buried or recoloured. `Surface` hands those tests to `PartitionTriangle` as a map of
 * regions, which splits triangles along the borders and drops what is `Nowhere`; `Finish` then
 * colours the corners. Bodies and coats refer to each other by index, so neither list may be
 * reordered.
 */
#include "bake/models/sculpture.h"

#include <glm/gtc/noise.hpp>

namespace bake {

namespace {

/// Skins reach this far into each other, so that no gap shows between them.
constexpr float Overlap = 0.04f;
constexpr float MottleFrequency = 0.45f;

}  // namespace

// Keeps the inverse, stretch and bounds in step with the matrix, so a body should be moved only
// through here. The form must be set and have a vertex.
void Body::Place(const Mat4& placement) {
    matrix = placement;
    inverse = glm::inverse(matrix);
    // Scales of 1, 2 and 3 give 1, so that distances are not overstated along the shorter axes.
    stretch = std::min({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
    const Vec3 first = TransformPoint(matrix, form->mesh.vertices[0]);
    // Starting from a real vertex keeps the origin out of the box.
    bounds = {first, first};
    for (const Vec3 vertex : form->mesh.vertices) bounds.Include(TransformPoint(matrix, vertex));
}

float Body::Distance(Vec3 point, float exactWithin) const {
    // How far the point is beyond the box on its worst axis, and negative within: for a box from 0
    // to 1, x = 3 gives 2. The surface can be no nearer, so the costly distance can be skipped
    // while the sign stays right.
    const float outside = std::max({bounds.min.x - point.x, bounds.min.y - point.y, bounds.min.z - point.z,
                                    point.x - bounds.max.x, point.y - bounds.max.y, point.z - bounds.max.z});
    return outside > exactWithin ? outside : form->Distance(TransformPoint(inverse, point)) * stretch;
}

std::vector<Polygon> Body::Polygons() const {
    Mesh placed;
    placed.Append(form->mesh, matrix);
    const auto& indices = placed.Triangles();
    std::vector<Polygon> polygons(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::uint32_t index = indices[i];
        Polygon& polygon = polygons[i / 3];
        polygon.reserve(3);
        // The mesh started empty, so its indices also fit the form's `along`.
        polygon.push_back({placed.vertices[index], placed.normals[index], {}, form->along[index]});
        if (!flat || polygon.size() < 3) continue;
        // The area of a tiny triangle is a very short vector; scaling it up first keeps its length
        // away from zero without changing its direction.
        const Vec3 normal = Normalized(AreaOf(polygon) * 1000.f);
        for (Corner& corner : polygon) corner.normal = normal;
    }
    return polygons;
}

// `except` is for points on a cut's own face, where rounding would otherwise decide whether that
// cut removes them.
bool Sculpture::IsCut(const Body& body, Vec3 point, int except) const {
    return std::any_of(body.modifiers.begin(), body.modifiers.end(), [&](int index) {
        return index != except && bodies[index].role == Role::Cut && bodies[index].Distance(point) < 0;
    });
}

bool Sculpture::IsBuried(int index, Vec3 point, int cut) const {
    if (!fused || bodies[index].role != Role::Solid) return false;
    for (int i = 0; i < std::ssize(bodies); ++i) {
        const Body& other = bodies[i];
        if (i == index || other.role != Role::Solid) continue;
        // Solids that share a cut share its face, and the later one shows there.
        const bool sharesCut = std::find(other.modifiers.begin(), other.modifiers.end(), cut) != other.modifiers.end();
        if (sharesCut && i < index) continue;
        // A skin 0.03 deep in another solid stays, and one 0.05 deep goes. A place that is cut out
        // of the other solid hides nothing.
        if (other.Distance(point) < (sharesCut ? 0 : -Overlap) && !IsCut(other, point, cut)) return true;
    }
    return false;
}

// The last modifier that holds the point wins. Soft ones are left to `Finish`, which blends them
// instead of drawing a border.
int Sculpture::Recolored(const Body& body, Role role, Vec3 point, int coat) const {
    for (const int index : body.modifiers) {
        const Body& modifier = bodies[index];
        if (modifier.role == role && modifier.soft == 0 && modifier.Distance(point) < 0) coat = modifier.coat;
    }
    return coat;
}

int Sculpture::FleshOf(const Body& body, Vec3 point) const {
    const float depth = -body.Distance(point);
    if (depth < 0) return Nowhere;
    int coat = body.coat;
    for (const Body::Layer& layer : body.inside) {
        // The last layer reached wins, so layers must be listed from shallow to deep: with depths
        // 0.1 and 0.3, a point at 0.2 gets the first.
        if (depth >= layer.depth) coat = layer.coat;
    }
    return Recolored(body, Role::Dye, point, coat);
}

int Sculpture::FleshAt(Vec3 point) const {
    // Goes backwards, so the first hit is the last solid. One that is cut away here lets an
    // earlier one show.
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
        if (body->role != Role::Solid) continue;
        const int coat = FleshOf(*body, point);
        if (coat != Nowhere && !IsCut(*body, point)) return coat;
    }
    return Nowhere;
}

// Measures the shapes as they are before any cut. Outside a body's box its share is a lower bound,
// and with no solid the result is the largest float.
float Sculpture::Distance(Vec3 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Body& body : bodies) {
        if (body.role == Role::Solid) nearest = std::min(nearest, body.Distance(point));
    }
    return nearest;
}

Color Sculpture::ColorOf(int index, const Corner& corner) const {
    const Coat& coat = coats[index];
    const Color color = Lerp(coat.color, coat.tip, corner.along);
    // The noise runs from about -1 to 1, so a mottle of 0.2 shades by 0.8 to 1.2. It depends on
    // position, so neighbouring polygons match at shared corners.
    return coat.mottle == 0 ? color : color.Shaded(1 + coat.mottle * glm::simplex(corner.position * MottleFrequency));
}

void Sculpture::Finish(Facet& facet, Role softRole) const {
    for (Corner& corner : facet.polygon) {
        corner.color = ColorOf(facet.coat, corner);
        for (const int index : bodies[facet.body].modifiers) {
            const Body& modifier = bodies[index];
            if (modifier.role != softRole || modifier.soft == 0) continue;
            // Beyond `soft` a lower bound will do, because the cover is 0 there anyway.
            const float distance = modifier.Distance(corner.position, modifier.soft);
            // Half at the modifier's surface, full at `soft` inside it and none at `soft` outside.
            const float cover = glm::smoothstep(-modifier.soft, modifier.soft, -distance);
            if (cover == 0) continue;
            const Color color = ColorOf(modifier.coat, corner);
            corner.color = Lerp(corner.color, color.WithAlpha(1), cover * color.a);
        }
    }
}

std::vector<Facet> Sculpture::Surface(std::size_t firstBody) const {
    std::vector<Facet> facets;
    for (int index = static_cast<int>(firstBody); index < std::ssize(bodies); ++index) {
        const Body& body = bodies[index];
        // Cuts, paints and dyes have no skin and show only through the bodies they modify.
        if (body.role > Role::Trim) continue;
        const auto add = [&](const Polygon& polygon, Role softRole, const std::function<int(Vec3)>& coatAt) {
            PartitionTriangle(polygon, coatAt, [&](Polygon& part, int coat) {
                Finish(facets.emplace_back(Facet{std::move(part), index, coat}), softRole);
            });
        };

        for (const Polygon& polygon : body.Polygons()) {
            add(polygon, Role::Paint, [&](Vec3 point) {
                // Looks at all bodies, even those before `firstBody`, which may still hide this
                // one.
                return IsCut(body, point) || IsBuried(index, point) ? Nowhere
                                                                    : Recolored(body, Role::Paint, point, body.coat);
            });
        }
        for (const int cut : body.modifiers) {
            if (bodies[cut].role != Role::Cut) continue;
            for (const Polygon& polygon : bodies[cut].Polygons()) {
                // The outside of the cutting shape becomes the wall of the hole, so it is turned
                // round. It shows flesh, which takes dye and not paint.
                add(Flipped(polygon), Role::Dye, [&](Vec3 point) {
                    const int coat = FleshOf(body, point);
                    return coat == Nowhere || IsCut(body, point, cut) || IsBuried(index, point, cut) ? Nowhere : coat;
                });
            }
        }
    }
    return facets;
}

Mesh Sculpture::ToMesh() const {
    // One joint is enough to give every vertex both channels, so that the mesh has a single
    // layout.
    const bool jointed = std::any_of(bodies.begin(), bodies.end(), [](const Body& body) { return body.joint.w != 0; });
    Welder welder;
    for (const Facet& facet : Surface()) {
        const Body& body = bodies[facet.body];
        jointed ? welder.Add(facet.polygon, {body.joint, Vec4(body.phase, body.hover, body.stature, 0)})
                : welder.Add(facet.polygon);
    }
    return std::move(welder.mesh);
}

Bounds Sculpture::SolidBounds() const {
    std::optional<Bounds> all;
    for (const Body& body : bodies) {
        if (body.role != Role::Solid) continue;
        // Begins with a real box, so an empty list can be told apart and fails below.
        if (!all) all = body.bounds;
        all->Include(body.bounds.min);
        all->Include(body.bounds.max);
    }
    if (!all) Fail("there is no solid shape");
    return *all;
}

}  // namespace bake
