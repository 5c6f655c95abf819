/*
 * Draws tiny scenes into an 80 by 80 picture and checks single pixels of it. Each test builds its
 * scene from JSON, changes the component directly and takes a new screenshot to see the effect.
 */
#include "visual/near.h"
#include "visual/painting/texture_renderer_trial.h"
#include "visual/painting/ui_gradient.h"

namespace tests {

namespace {

using namespace visual;
using Painting = EngineTest;

// Allows 5 either way in each colour channel, so 128 takes 123 to 133 and 255 takes 250 to 255.
// Alpha may be anything.
auto Shows(int red, int green, int blue) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(std::max(0, value - 5)), testing::Le(std::min(255, value + 5)));
    };
    return testing::ElementsAre(near(red), near(green), near(blue), testing::_);
}

TEST_F(Painting, StampsPileUpWhereTheyAreMadeOnTheGround) {
    Game().Resize({80, 80});
    Build(R"({"position": [14, 5, 4], "rotation": [90, 0, 0], "Camera": {"orthographicSize": 4},
              "Light": {"color": "#000000", "sky": "#FFFFFF"}})");
    auto& marks = Build(R"({"position": [14, 0, 4], "scale": 8,
        "MeshRenderer": {"mesh": "plane", "material": "materials/textured"},
        "TextureRendererTest": {"rect": [10, 0, 8, 16], "color": "#FF0000", "pos": [12, 6], "scale": 2}})")
                      .Get<TextureRendererTest>();
    marks.Render();
    marks.pos = {13, 6};
    marks.color = {0, 0, 1, 0.5f};
    marks.Render();

    const Bitmap picture = driver.Screenshot();
    // Column 15 has only the red stamp, 25 has both and 35 only the blue one. Half blue over red
    // gives (128, 0, 128), over the white ground (128, 128, 255).
    EXPECT_THAT(picture.At(15, 60), Shows(255, 0, 0));
    EXPECT_THAT(picture.At(25, 60), Shows(128, 0, 128));
    EXPECT_THAT(picture.At(35, 60), Shows(128, 128, 255));
    EXPECT_THAT(picture.At(25, 45), Shows(255, 255, 255));
    marks.Clear();
    EXPECT_THAT(driver.Screenshot().At(15, 60), Shows(255, 255, 255));
}

TEST_F(Painting, AGradientRunsAlongItsDirection) {
    Game().Resize({80, 80});
    auto& panel =
        *Build(R"({"Canvas": {}, "children": [{"name": "fade", "UIGradient": {"gradient": ["#FF0000", "#0000FF"]}}]})")
             .Find<UIGradient>("fade");
    driver.Step();
    EXPECT_THAT(driver.Screenshot().At(79, 0), Shows(255, 0, 0));
    EXPECT_THAT(driver.Screenshot().At(0, 79), Shows(0, 0, 255));
    // A quarter turn brings the blue end to the corner that was red.
    panel.direction = Pi / 2;
    EXPECT_THAT(driver.Screenshot().At(79, 0), Shows(0, 0, 255));
}

}  // namespace

}  // namespace tests
