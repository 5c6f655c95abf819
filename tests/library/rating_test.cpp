#include "examples/rating/example_rate_scene.h"
#include "support/fixtures.h"

namespace tests {

namespace {

class RatingExampleTest : public DrivenTest {
protected:
    RatingExampleTest() : DrivenTest(examples::ComposeRatingExample) {}
};

TEST_F(RatingExampleTest, Smoke) {
    driver.Start();
    driver.Until("ExampleRateSceneView/showRateButton");
    for (int i = 0; i < 3; ++i) driver.Tap("ExampleRateSceneView/upConditionalButton");
    driver.Shot("/tmp/r_main.png");
    driver.Tap("ExampleRateSceneView/showRateButton");
    driver.Wait(0.5);
    driver.Tap("RateUsPopupView/star3");
    driver.Shot("/tmp/r_popup.png");
    driver.Tap("RateUsPopupView/rateButton");
}

}  // namespace

}  // namespace tests
