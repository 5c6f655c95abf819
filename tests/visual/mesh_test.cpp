/*
 * Batches scenery or generates meshes from templates, then checks names, vertex counts, pictures
 * and which nodes are active. Batching hides the source nodes and puts patches in their place, and
 * Dispose shows again what the batch hid. A batcher therefore carries state from step to step, and
 * the order of calls in a test matters.
 */
#include "visual/mesh/area_batcher.h"
#include "visual/mesh/mesh_generators.h"
#include "visual/near.h"

namespace tests {

namespace {

using namespace visual;
using testing::ElementsAre;
using MeshTools = EngineTest;

std::vector<std::string> NamesOf(const AreaBatcher& batcher) {
    std::vector<std::string> names;
    for (const auto& patch : batcher.Patches()) names.push_back(patch->GetNode().name);
    return names;
}

TEST_F(MeshTools, BatchedSceneryLooksTheSameAndCanBeUndone) {
    Game().Resize({96, 96});
    Build(R"({"position": [5, 12, -9], "rotation": [55, 0, 0], "Camera": {}, "Light": {}})");
    // The box is centred on the node, so it reaches 4 either way in x and z and leaves out the
    // cube at z 5.
    Node& area = Build(R"({"position": [5, 0, 0],
        "AreaBatcher": {"boundingBox": [8, 4, 8], "segmentCounts": [2, 0, 2],
                        "settings": {"UV0": true, "Pivots": {"Write": true, "UVIndex": 1}}},
        "children": [
            {"name": "rock", "position": [-2, 0, -1], "scale": [3, 1, 2], "MeshRenderer": {"mesh": "sphere", "tint": "red"}},
            {"position": [-3, 0, -3], "MeshRenderer": {"mesh": "cube", "material": "materials/textured"}},
            {"position": [0, 0, 2], "rotation": [0, 30, 0], "MeshRenderer": {"mesh": "cube"}},
            {"name": "outside", "position": [0, 0, 5], "MeshRenderer": {"mesh": "cube"}}]})");
    auto& batcher = area.Get<AreaBatcher>();
    const Bitmap before = driver.Screenshot();
    batcher.Batch();
    batcher.Batch();

    // The numbers fit x + 2 * z. The cube at x 0 straddles two segments and turns up in both 2 and
    // 3; segment 1 is empty and gets no patch. The rock and the textured cube share segment 0 but
    // not a material.
    EXPECT_THAT(NamesOf(batcher), ElementsAre("patch-0-lit-0", "patch-0-textured-0", "patch-2-lit-0", "patch-3-lit-0"));
    EXPECT_FALSE(area.Find("rock")->IsActiveSelf());
    EXPECT_TRUE(area.Find("outside")->IsActiveSelf());
    EXPECT_THAT(batcher.Patches()[0]->mesh->uvs[1].back(), IsNear(Vec4(-5, 0, 1, 0)));
    const Bitmap after = driver.Screenshot();
    int changed = 0;
    // Counts the pixels, out of 9216, whose red is off by more than 2.
    for (std::size_t i = 0; i < after.pixels.size(); ++i)
        changed += std::abs(after.pixels[i][0] - before.pixels[i][0]) > 2;
    EXPECT_LT(changed, 10);

    batcher.Dispose();
    EXPECT_FALSE(batcher.Batched());
    EXPECT_TRUE(area.Find("rock")->IsActiveSelf());
    EXPECT_TRUE(area.Find("PatchesRoot")->Children().empty());
}

TEST_F(MeshTools, AFullMeshStartsAnotherAndWhatCannotBeBatchedStays) {
    Node& area = Build(R"({"AreaBatcher": {"boundingBox": 2}})");
    const auto add = [&](std::string name, std::size_t vertices, std::shared_ptr<Material> material) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.resize(vertices);
        area.CreateChild(std::move(name)).AddComponent<MeshRenderer>(mesh, material);
    };
    const auto lit = Game().assets.Get<Material>("materials/lit");
    for (const int vertices : {40000, 25000, 1}) add("source", vertices, lit);
    add("huge", 65001, lit);
    add("bare", 3, nullptr);

    auto& batcher = area.Get<AreaBatcher>();
    batcher.Batch();
    // 40000 + 25000 fills the first mesh to its limit of 65000, so one more vertex starts the
    // second. A single mesh of 65001 fits nowhere and stays as it is.
    ASSERT_THAT(NamesOf(batcher), ElementsAre("patch-0-lit-0", "patch-0-lit-1"));
    EXPECT_EQ(batcher.Patches()[0]->mesh->vertices.size(), 65000);
    EXPECT_TRUE(area.Find("huge")->IsActiveSelf());
    // Taking the errors also keeps the teardown from failing the test.
    EXPECT_THAT(TakeErrors(), ElementsAre("bare has no material"));
}

TEST_F(MeshTools, BatchingLeavesHiddenObjectsHiddenAndUndoesOnlyWhatItHid) {
    Node& area = Build(R"({"AreaBatcher": {"boundingBox": 4}, "children": [
        {"name": "shown", "MeshRenderer": {"mesh": "cube"}},
        {"name": "hidden", "active": false, "MeshRenderer": {"mesh": "cube"}},
        {"name": "folded", "active": false, "children": [{"name": "inner", "MeshRenderer": {"mesh": "cube"}}]}]})");
    auto huge = std::make_shared<Mesh>();
    huge->vertices.resize(MeshBatcher::MostVertices + 1);
    area.CreateChild("huge").AddComponent<MeshRenderer>(huge, Game().assets.Get<Material>("materials/lit"));
    auto& batcher = area.Get<AreaBatcher>();
    batcher.Batch();
    batcher.Batch();  // Which first undoes the one before.

    ASSERT_EQ(batcher.Patches().size(), 1u);
    // One cube's worth of vertices: the node that is hidden itself and the one below a hidden
    // parent are left out.
    EXPECT_EQ(batcher.Patches()[0]->mesh->vertices.size(), Game().assets.Get<Mesh>("cube")->vertices.size());
    EXPECT_FALSE(area.Find("hidden")->IsActiveSelf());
    EXPECT_FALSE(area.Find("folded")->IsActiveInHierarchy());
    // What the batch did not take, and the game hid meanwhile, stays hidden too.
    area.Find("huge")->SetActive(false);
    batcher.Dispose();
    EXPECT_TRUE(area.Find("shown")->IsActiveSelf());
    EXPECT_FALSE(area.Find("hidden")->IsActiveSelf());
    EXPECT_FALSE(area.Find("huge")->IsActiveSelf());
    EXPECT_FALSE(area.Find("folded")->IsActiveInHierarchy());
}

TEST_F(MeshTools, GeneratorsBuildAFlameRingAndAJitteredPlane) {
    const auto ring = Build(R"({"MeshRenderer": {}, "GasFireGenerator": {"segments": 4, "radius": 2, "size": [2, 3]}})")
                          .Get<MeshRenderer>()
                          .mesh;
    EXPECT_EQ(ring->TriangleCount(), 8);
    // Each of the four segments is a quad of two triangles, so vertex 4 starts the second: half
    // the width to the left and at full height. Its place on the ring, a quarter turn at radius 2,
    // is in the second uv set.
    EXPECT_EQ(ring->vertices[4], Vec3(-1, 3, 0));
    EXPECT_THAT(ring->uvs[1][4], IsNear(Vec4(2, 0, 0, 1)));

    const auto plane = Build(R"({"MeshRenderer": {}, "PlaneGenerator": {"size": [2.5, 2], "randomizeVertices": true,
                                 "flatEdge": true, "value": 0.4, "usePerlinNoise": true}})")
                           .Get<MeshRenderer>()
                           .mesh;
    EXPECT_EQ(plane->name, "Plane 2.5x2.0");
    // Sides of 2.5 and 2 give 3 by 2 segments, the last column being narrower, so 4 * 3 = 12
    // vertices.
    ASSERT_EQ(plane->vertices.size(), 12);
    EXPECT_EQ(plane->CalculateBounds().Size(), Vec3(2.5f, 0, 2));
    // Vertex 5 is the second in the second row, at x -1.25 + 1 = -0.25 before the jitter. It is an
    // inner one; the border stays put, which keeps the bounds exact.
    EXPECT_GT(plane->vertices[5].x, -0.25f);
    plane->RecalculateNormals();
    EXPECT_THAT(plane->normals, testing::Each(IsNear(axis::Up)));
    EXPECT_THAT([&] { Build(R"({"MeshRenderer": {}, "PlaneGenerator": {"segmentSize": [1, 0]}})"); },
                FailsWith("above zero"));
}

}  // namespace

}  // namespace tests
