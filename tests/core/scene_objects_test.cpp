/*
 * Checks pooled components, formations, ground placement and the two preview drawers against small
 * node trees, most of them built from inline JSON. A test typically builds its nodes, calls the
 * component under test directly, and then reads the nodes back. Where a result is read after
 * driver.Step(), the engine has run in between. Nodes that may be destroyed on the way are held by
 * Handle, which turns false once its node is gone.
 */
#include "core/pools/component_pools.h"
#include "core/pools/formations.h"
#include "core/previews/item_preview_drawer.h"
#include "core/previews/object_to_render_texture_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using SceneObjectsTest = EngineTest;

// Writes its life as letters, so that one string shows both which callbacks ran and in what order:
// c for created, s or S for spawned, d for despawned.
struct Grub : Component, IPoolableComponent {
    void OnCreated() override { life += "c"; }
    void OnSpawned(IPoolReturn& given) override {
        // The case of the letter tells whether the node was already active. The test expects the
        // small s, so a pool must call OnSpawned before it switches the node on.
        life += GetNode().IsActiveSelf() ? "S" : "s";
        pool = &given;
    }
    void OnDespawned() override { life += "d"; }
    void Dispose() { pool->Despawn(*this); }

    std::string life;
    IPoolReturn* pool = nullptr;
};

TEST_F(SceneObjectsTest, PoolsReuseTheirInstancesOldestFirst) {
    using Pool = PrewarmComponentMemoryPool<Grub>;
    Game().components.Add<Grub>();
    Game().assets.Provide("grub.json", R"({"Grub": {}})");
    Node& home = Root().CreateChild("home");
    // The lambda makes the pool for a key, with two instances prepared under home. That is why
    // home has two children before anything is spawned.
    DictionaryPool<Grub, Pool> pools({{"grub", "grub"}},
                                     [&](auto& key) { return std::make_unique<Pool>(key, 2, home); });
    EXPECT_EQ(home.Children().size(), 2u);

    Grub& first = pools.Spawn("grub");
    EXPECT_TRUE(first.IsActiveAndEnabled());
    // Moved away first, so that finding it under home again after Despawn proves that the pool put
    // it back.
    first.GetNode().SetParent(Root());
    pools.Despawn(first);
    EXPECT_TRUE(first.GetNode().Parent() == &home && !first.IsActiveAndEnabled());
    // The returned grub queues behind the one still unused, so this spawn gives the other and the
    // next gives the first. Its life is then "csds": created once, spawned, despawned, spawned
    // again.
    EXPECT_NE(&pools.Spawn("grub"), &first);
    EXPECT_EQ(&pools.Spawn("grub"), &first);
    EXPECT_EQ(first.life, "csds");
    // Both prepared grubs are out by now, so the pool has to make a third, whose life holds a
    // single spawn.
    EXPECT_EQ(pools.Spawn("grub").life, "cs");
    EXPECT_THAT([&] { pools.Spawn("wasp"); }, FailsWith("wasp"));
}

TEST_F(SceneObjectsTest, FormationsLayOutPlacesFromTheirLeadPoint) {
    auto& grid =
        Build(
            R"({"position": [10, 0, 0], "rotation": [0, 180, 0], "GridFormation": {"columns": 3, "spacing": [1, 2]}})")
            .Get<Formation>();
    // With three columns, index 4 is row 1, column 1. The expected offset from the node, (0.5, 0,
    // -2), is (-0.5, 0, 2) before the half turn about y, which flips x and z.
    EXPECT_LT(glm::distance(grid.GetFormationPosition(4).Position, Vec3(10.5f, 0, -2)), 1e-4);
    EXPECT_LT(glm::distance(grid.GetFormationPosition(4).Forward, -axis::Forward), 1e-4);

    auto& triangle = Build(R"({"TriangleFormation": {"spacing": [2, 1], "fillSide": [0, -1]}})").Get<Formation>();
    // Row r holds r + 1 places centred on the lead point: row 2 has x = -2, 0, 2 at z = -2. The
    // index runs on through the rows, so a slip in finding the row from the index shows at the
    // first wrong place.
    for (int row = 0, index = 0; row < 40; ++row) {
        for (int column = 0; column <= row; ++column, ++index) {
            ASSERT_EQ(triangle.GetFormationPosition(index).Position, Vec3(2 * column - row, 0, -row)) << index;
        }
    }
}

TEST_F(SceneObjectsTest, PointsDropOntoTheGroundLayerOnly) {
    // Centred at height 1 and 2 high, so its top is at 2, the height expected below.
    Build(R"({"layer": "Ground", "position": [0, 1, 0], "Collider": {"shape": "Box", "size": [4, 2, 4]}})");
    // Hangs above both points, from 8 to 10, but is not on the Ground layer. A search that took in
    // other layers would stop on it.
    Build(R"({"position": [0, 9, 0], "Collider": {"shape": "Box", "size": [40, 2, 40]}})");
    driver.Step();
    EXPECT_NEAR(AIMathExtensions::PlaceOnAIGrid(Game(), {1, -5, 1}, 100).y, 2, 1e-3);
    // x = 9 lies outside the ground box, which ends at 2, so the point comes back unchanged.
    EXPECT_EQ(AIMathExtensions::PlaceOnAIGrid(Game(), {9, -5, 1}, 100), Vec3(9, -5, 1));

    Node& drawn = Build(R"({"GridFormation": {"shouldDraw": true, "spawnUnitsCount": 2}})");
    driver.Step();
    EXPECT_NEAR(drawn.Children().at(1)->Position().y, 2, 1e-3);
}

TEST_F(SceneObjectsTest, PreviewsAreDrawnIntoTheirPlacementsTexture) {
    auto& view = Build(R"({"use": "objects/preview_stage"})").Get<ObjectToRenderTextureRendererView>();
    Build(R"({"Light": {}})");
    ObjectToRenderTextureRendererController previews(view);
    // Puts one red model into a placement of its own: the model is built under the stage's root,
    // then gets a texture, is assigned and is shown.
    const auto place = [&](const std::string& placement) -> Node& {
        Node& model =
            Build(R"({"scale": 2, "MeshRenderer": {"mesh": "sphere", "tint": "#FF0000"}})", &previews.ModelRoot());
        previews.CreateRenderTexture(32, 32, placement);
        previews.SetModel(model, placement);
        previews.ShowModels(placement);
        return model;
    };
    const Handle<Node> first = place("A");
    driver.Screenshot();
    const Bitmap picture = Game().graphics.ReadPixels(*previews.GetRenderTexture("A"));
    // The middle of the picture shows the red sphere, with no green at all, and the corner has
    // stayed fully transparent.
    EXPECT_TRUE(picture.At(16, 16)[0] > 100 && picture.At(16, 16)[1] == 0);
    EXPECT_EQ(picture.At(0, 31)[3], 0);

    previews.HideModels("A");
    const Handle<Node> second = place("B");
    previews.Release("B");
    driver.Step();
    // Releasing B leaves its model alive and gives the stage back to A, even though A was hidden
    // before: its model is active and the camera draws into its texture again.
    EXPECT_TRUE(second && first->IsActiveInHierarchy());
    EXPECT_EQ(view.GetCamera().targetTexture, previews.GetRenderTexture("A"));

    previews.ReleaseModels("A");
    previews.Release("A");
    driver.Step();
    // ReleaseModels is what destroys the model. With no placement left the camera is off as well.
    EXPECT_FALSE(first || view.GetCamera().IsActiveAndEnabled());
    EXPECT_THAT([&] { previews.GetRenderTexture("A"); }, FailsWith("no render texture"));
}

TEST_F(SceneObjectsTest, AnItemsPreviewIsMadeOnce) {
    struct Hat : IPreviewableItem {
        std::string PreviewTemplate() const override { return "hat"; }
    } const hat;
    Game().assets.Provide("hat.json", R"({"position": 5})");
    Node& stand = Build(R"({"ItemPreviewDrawer": {}, "children": [{"name": "root"}]})");
    stand.Get<ItemPreviewDrawer>().DrawPreview(&hat);
    const Handle<Node> shown = stand.Find("hat");
    stand.Get<ItemPreviewDrawer>().DrawPreview(&hat);
    driver.Step();
    // The template asks for position 5, yet the preview sits at its parent's origin. The handle
    // was taken before the second DrawPreview, so its still being valid shows that the same item
    // is not made anew.
    EXPECT_EQ(shown->LocalPosition(), Vec3(0));
    stand.Get<ItemPreviewDrawer>().DrawPreview(nullptr);
    driver.Step();
    EXPECT_TRUE(stand.Find("root")->Children().empty());
}

TEST_F(SceneObjectsTest, AnItemMadeWhereAnotherWasShowsItsOwnPreview) {
    struct Good : IPreviewableItem {
        explicit Good(std::string key) : key(std::move(key)) {}
        std::string PreviewTemplate() const override { return key; }
        std::string key;
    };
    Game().assets.Provide("hat.json", "{}");
    Game().assets.Provide("cap.json", "{}");
    Node& stand = Build(R"({"ItemPreviewDrawer": {}, "children": [{"name": "root"}]})");
    auto& drawer = stand.Get<ItemPreviewDrawer>();
    // A shop frees its goods when it reloads, and the next may be made at the same address.
    std::optional<Good> slot(std::in_place, "hat");
    drawer.DrawPreview(&*slot);
    // The optional builds its new value in the same storage, so the drawer gets an equal pointer
    // and can tell the goods apart just by what the item says of itself.
    slot.emplace("cap");
    drawer.DrawPreview(&*slot);
    driver.Step();
    EXPECT_TRUE(stand.TryFind("root/cap"));
    EXPECT_FALSE(stand.TryFind("root/hat"));

    // A shop that is shown again draws its good again.
    drawer.Destroy();
    driver.Step();
    drawer.DrawPreview(&*slot);
    EXPECT_TRUE(stand.TryFind("root/cap"));
}

}  // namespace

}  // namespace tests
