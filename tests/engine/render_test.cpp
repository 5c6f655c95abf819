/*
 * Draws small scenes on a screen of 108 by 192, takes a screenshot and reads single pixels back as
 * colour letters. Other tests work without a screen, on the arithmetic of shrinking bitmaps and on
 * how a texture gathers its changed areas. The last one counts draw calls. Pixel positions follow
 * from the camera and screen size set in the fixture's constructor, so changing either moves them.
 */
#include "engine/render/texture.h"
#include "engine/ui/graphics/text.h"
#include "support/fixtures.h"

namespace tests {
namespace {

class RenderTest : public EngineTest {
protected:
    // Half the height is 4.8 units, so 192 pixels show 9.6 units at 20 pixels each, with the
    // world's origin at pixel (54, 96). A node at (1, 2) is thus drawn around (74, 136).
    RenderTest() {
        Game().Resize({108, 192});
        Build(
            R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 4.8, "background": "#0000FF"}, "Light": {}})");
    }
    // The step comes first, so that the picture shows what the test has just built or switched.
    void Draw() {
        driver.Step();
        picture = driver.Screenshot();
    }
    /// The channel that outshines the others at a pixel: 'r', 'g', 'b', or '-'.
    char Hue(int x, int y) const {
        const Bitmap::Pixel pixel = picture.At(x, y);
        for (int i = 0; i < 3; ++i) {
            // The lead must be over 60, so white, grey and black all give '-' and slight shading
            // does not change the letter.
            if (pixel[i] > 60 + std::max(pixel[(i + 1) % 3], pixel[(i + 2) % 3])) return "rgb"[i];
        }
        return '-';
    }

    Bitmap picture;
};

TEST_F(RenderTest, TheWorldIsDrawnUprightByDepthAndLayer) {
    Build(R"({"position": [1, 2, 0], "MeshRenderer": {"mesh": "cube", "tint": "#FF0000"}})");
    Build(R"({"position": [1, 2, 3], "scale": 2, "MeshRenderer": {"mesh": "cube", "tint": "#00FF00"}})");
    Build(R"({"position": [1, -2, 0], "layer": "Battle", "MeshRenderer": {"mesh": "cube"}})");
    Draw();
    // In turn: the red cube in front, the green one showing above it (it reaches 20 pixels from
    // the centre, the red one 10), the blue background, and background again where the cube on the
    // "Battle" layer is not drawn.
    EXPECT_EQ((std::string{Hue(74, 136), Hue(74, 151), Hue(34, 136), Hue(74, 56)}), "rgbb");
}

TEST_F(RenderTest, TheInterfaceIsFilledClippedAndBlended) {
    Build(R"({"Canvas": {}, "children": [
        {"anchor": "topEdge", "size": [0, 200], "Panel": {"color": "#FF0000", "fillAmount": 0.5}},
        {"size": 400, "Panel": {"color": "#00FF00", "fillMethod": "Radial", "fillAmount": 0.25}},
        {"anchor": "bottomLeft", "size": 200, "Mask": {}, "children": [{"size": 600, "Panel": {"color": "#FF0000"}}]},
        {"anchor": "bottomRight", "size": 200, "CanvasGroup": {"alpha": 0.5}, "children": [{"Panel": {"color": "#FF0000"}}]}]})");
    Draw();
    // The interface is drawn at a tenth of its units, so a size of 200 covers 20 pixels. The pairs
    // are the filled left and empty right half of the top panel, the filled upper right and empty
    // upper left quarter of the radial one, and the inside and outside of the mask. Unmasked, the
    // 60 pixel child would cover (30, 10) too.
    EXPECT_EQ((std::string{Hue(30, 182), Hue(80, 182), Hue(62, 104), Hue(46, 104), Hue(10, 10), Hue(30, 10)}),
              "rbgbrb");
    // Red at half alpha over the blue background leaves about 128 of each.
    EXPECT_NEAR(picture.At(98, 10)[0], 128, 3);
    EXPECT_NEAR(picture.At(98, 10)[2], 128, 3);
}

TEST_F(RenderTest, ACanvasThatHidesTheWorldLeavesOutTheCamerasOnTheScreen) {
    Build(R"({"position": [1, 2, 0], "MeshRenderer": {"mesh": "cube", "tint": "#FF0000"}})");
    Node& cover = Build(R"({"Canvas": {"hidesWorld": true}, "children": [
        {"anchor": "topEdge", "size": [0, 200], "Panel": {"color": "#00FF00"}}]})");
    Draw();
    // Rows count from the bottom: the panel is at the top, and the rest is cleared to black.
    EXPECT_EQ((std::string{Hue(74, 136), Hue(74, 20), Hue(74, 186)}), "--g");
    cover.SetActive(false);
    Draw();
    // With the canvas gone the camera draws again: the cube, and its blue background instead of
    // black.
    EXPECT_EQ((std::string{Hue(74, 136), Hue(74, 20)}), "rb");
}

TEST(BitmapTest, AShrunkPixelAveragesWhatItCovers) {
    Bitmap wide({3, 2});
    for (int x = 0; x < 3; ++x) {
        wide.At(x, 0) = {static_cast<std::uint8_t>(x * 90), 0, 255, 255};
        wide.At(x, 1) = {static_cast<std::uint8_t>(x * 90), 0, 255, 255};
    }
    const Bitmap shrunk = wide.Shrunk({2, 1});
    ASSERT_EQ(shrunk.size, Int2(2, 1));
    // Each covers one and a half: 0 and half of 90, then half of 90 and 180.
    EXPECT_EQ(shrunk.At(0, 0), (Bitmap::Pixel{30, 0, 255, 255}));
    // Half of 90 is 45, plus 180 makes 225, and divided by the 1.5 columns covered that is 150.
    // The left pixel is 45 / 1.5 = 30 in the same way.
    EXPECT_EQ(shrunk.At(1, 0), (Bitmap::Pixel{150, 0, 255, 255}));
    EXPECT_EQ(wide.Shrunk({1, 1}).At(0, 0), (Bitmap::Pixel{90, 0, 255, 255}));
    // Halved, the odd column is left out.
    const Bitmap halved = wide.Halved();
    ASSERT_EQ(halved.size, Int2(1, 1));
    // Only the columns of 0 and 90 count, giving 45.
    EXPECT_EQ(halved.At(0, 0), (Bitmap::Pixel{45, 0, 255, 255}));
}

TEST(TextureTest, ChangedAreasThatLieCloseAreSentAsOneAndFarOnesApart) {
    Texture texture(Bitmap({256, 256}));
    // Clearing the flag by hand stands in for an upload, so that later marks are collected as
    // areas.
    texture.gpu.stale = false;
    texture.MarkChanged({{0, 0}, {10, 10}});
    texture.MarkChanged({{200, 200}, {256, 256}});
    texture.MarkChanged({{12, 0}, {20, 12}});
    // The third area lies 2 pixels from the first and is joined with it. The joined area goes to
    // the end of the list, which is why the far one is now at index 0.
    ASSERT_EQ(texture.changed.size(), 2u);
    EXPECT_EQ(texture.changed[0].min, Int2(200, 200));
    EXPECT_EQ(texture.changed[1].min, Int2(0, 0));
    EXPECT_EQ(texture.changed[1].max, Int2(20, 12));
    // One that lies between them joins the near one, and what they make together is still far from the other.
    texture.MarkChanged({{10, 10}, {190, 190}});
    ASSERT_EQ(texture.changed.size(), 2u);
    EXPECT_EQ(texture.changed[1].min, Int2(0, 0));
    EXPECT_EQ(texture.changed[1].max, Int2(190, 190));
    // Once sent, what changes next is all that is sent.
    texture.gpu.stale = false;
    texture.MarkChanged({{5, 5}, {6, 6}});
    ASSERT_EQ(texture.changed.size(), 1u);
    EXPECT_EQ(texture.changed[0].max, Int2(6, 6));
}

TEST_F(RenderTest, DrawCallsDoNotGrowWithMeshesOrLabels) {
    Node& canvas = Build(R"({"Canvas": {}})");
    // What is added stays, so the second call draws 220 sets and not 200. The labels get different
    // numbers, so equal counts cannot come from equal texts.
    const auto callsAfterAdding = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Build(R"({"MeshRenderer": {"mesh": "cube"}})");
            Build(R"({"MeshRenderer": {"mesh": "plane"}})");
            Build(
                R"({"size": 200, "Panel": {}, "children": [{"Image": {"sprite": "icons/ant"}}, {"name": "label", "Text": {}}]})",
                &canvas)
                .Find<Text>("label")
                ->SetText(std::to_string(i));
        }
        Draw();
        return Game().graphics.Stats().drawCalls;
    };
    const int few = callsAfterAdding(20);
    EXPECT_EQ(callsAfterAdding(200), few);
}

}  // namespace
}  // namespace tests
