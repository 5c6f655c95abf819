/*
 * Feeds the geometry helpers with nodes and numbers authored in a scene, so that their results can
 * be seen. `Generate` and `Execute` put a new mesh into the renderer named by `filter`, while the
 * `Overlay` methods change nothing and only return what is to be drawn. Names are looked up anew
 * at each call, so renaming or replacing a node takes effect at the next one.
 */
#include "visual/geometry/geometry_trials.h"

#include "engine/engine.h"
#include "visual/geometry/convexer.h"
#include "visual/geometry/depth_intersection.h"
#include "visual/geometry/even_sphere_distribution.h"
#include "visual/geometry/triangulator.h"

namespace visual {

void ConvexerTest::Describe(Archive& archive) {
    archive.Field("filter", filter);
    archive.Field("count", count);
    archive.Field("cube", cube);
}

void ConvexerTest::Generate() {
    Random& random = GetEngine().random;
    const auto within = [&](float min, float max) {
        return Vec3{random.Range(min, max), random.Range(min, max), random.Range(min, max)};
    };
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < count; ++i) {
        Node& copy = GetNode().Instantiate(cube);
        copy.SetPosition(within(-1, 1));
        copy.SetRotation(Euler(within(0, 360)));
        copy.SetLocalScale(random.Range(1.f, 2.f));
        cubes.push_back(&copy.Get<MeshRenderer>());
    }
    // Must come before the copies are destroyed, since it reads their meshes and transforms. Ten
    // cubes of eight distinct corners already make 80 points, and the search tries triples of
    // them.
    Find<MeshRenderer>(filter)->mesh = Convexer::Execute(cubes);
    for (const MeshRenderer* copy : cubes) copy->GetNode().DestroyNow();
}

void TriangulationTest::Describe(Archive& archive) {
    archive.Field("transforms", transforms);
    archive.Field("filter", filter);
}

std::vector<Vec3> TriangulationTest::Overlay() const {
    std::vector<Vec3> corners;
    // The order of the names is the order of the outline, which has to run clockwise for
    // `Execute`.
    for (const std::string& name : transforms) corners.push_back(Find(name)->Position());
    return corners;
}

void TriangulationTest::Execute() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = Overlay();
    // The indices refer to `vertices` as they stand, so these must not be reordered. If the
    // outline is refused, this throws and the renderer keeps its former mesh.
    const std::vector<int> triangles = Triangulator::ExecuteRecursively(mesh->vertices);
    mesh->Triangles().assign(triangles.begin(), triangles.end());
    Find<MeshRenderer>(filter)->mesh = mesh;
}

void DistributionTest::Describe(Archive& archive) {
    archive.Field("count", count);
    archive.Field("radius", radius);
}

std::vector<Vec3> DistributionTest::Overlay() const {
    std::vector<Vec3> centres;
    // With a count of 3, the points lie at +Z, on the equator and at -Z; a single point lies in
    // the centre.
    for (int i = 0; i < count; ++i) centres.push_back(EvenSphereDistribution::Calculate(count, i, radius));
    return centres;
}

void DepthIntersectionTest::Describe(Archive& archive) {
    archive.Field("knife", knife);
    archive.Field("model", model);
    archive.Field("depth", depth);
    archive.Field("maxDepth", maxDepth);
}

std::optional<DepthIntersectionTest::WireBox> DepthIntersectionTest::Overlay() const {
    if (knife.empty() || model.empty()) return {};
    const auto* renderer = Find<MeshRenderer>(model);
    if (!renderer->mesh) return {};

    Mesh placed;
    // A copy in world space, for the bounds alone. `Intersect` applies the model's transform
    // itself, so it has to be given the untransformed mesh.
    placed.Append(*renderer->mesh, renderer->GetNode().WorldMatrix());
    const bool cut = DepthIntersection::Intersect(*Find(knife), renderer->GetNode(), *renderer->mesh, depth, maxDepth);
    return WireBox{placed.CalculateBounds(), cut ? Color{1, 0, 0} : Color{0, 1, 0}};
}

}  // namespace visual
