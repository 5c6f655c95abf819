/*
 * Plays the rating example from its level button to the popup, and checks when a rating may be
 * requested, what counts as one and that it is not requested again. Three levels unlock the
 * request; the popup then stores the outcome in RateUsData, and a counted rating opens a link that
 * the host's device records. The last test builds its own model and service over the game's saved
 * data, to try another platform and a condition that counts its calls.
 */
#include "core/saves/data_container.h"
#include "examples/rating/example_rate_scene.h"
#include "library/rating/rate_us_popup.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace library::rating;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char StorePage[] = "https://store.example/formicary";

class RatingExampleTest : public DrivenTest {
protected:
    RatingExampleTest() : DrivenTest(examples::ComposeRatingExample) {}

    void Start(int levels) {
        driver.Start();
        driver.Until("ExampleRateSceneView/showRateButton");
        for (int i = 0; i < levels; ++i) driver.Tap("ExampleRateSceneView/upConditionalButton");
    }
    bool Rated() { return driver.Resolve<core::DataContainer>().GetData<RateUsData>().WasRated(); }
    bool PopupShown() { return driver.Sees("RateUsPopupView/rateButton"); }
};

TEST_F(RatingExampleTest, OnlyFourStarsOrMoreCountAsARating) {
    struct Case {
        int stars;  // 0 touches none.
        bool rated;
    };
    // The rated case comes last because openedLinks keeps its entries through the whole loop, and
    // the cases before it expect none.
    for (const Case each : {Case{0, false}, Case{3, false}, Case{4, true}}) {
        Start(3);
        driver.Tap("ExampleRateSceneView/showRateButton");
        ASSERT_TRUE(PopupShown());
        // The star nodes count from 0, so four stars means tapping star3.
        if (each.stars > 0) driver.Tap(fmt::format("RateUsPopupView/star{}", each.stars - 1));
        driver.Tap("RateUsPopupView/rateButton");
        EXPECT_FALSE(PopupShown()) << each.stars;
        EXPECT_EQ(Rated(), each.rated) << each.stars;
        EXPECT_EQ(driver.host.device.openedLinks.size(), each.rated ? 1U : 0U) << each.stars;
        driver.Kill();
    }
    EXPECT_THAT(driver.host.device.openedLinks, ElementsAre(StorePage));
}

TEST_F(RatingExampleTest, TheThresholdAllowsTheRequestAndARatingEndsItForGood) {
    // Two levels are one short of the threshold, so the first request must open nothing.
    Start(2);
    driver.Tap("ExampleRateSceneView/showRateButton");
    EXPECT_FALSE(PopupShown());
    driver.Tap("ExampleRateSceneView/upConditionalButton");
    driver.Tap("ExampleRateSceneView/showRateButton");
    ASSERT_TRUE(PopupShown());
    EXPECT_THAT([&] { driver.Tap("ExampleRateSceneView/upConditionalButton"); }, FailsWith("covered"));
    // Putting it off stores no rating, which is why the next request may open the popup again.
    driver.Tap("RateUsPopupView/laterButton");
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Rated());

    driver.Tap("ExampleRateSceneView/showRateButton");
    driver.Tap("RateUsPopupView/star4");
    driver.Tap("RateUsPopupView/rateButton");
    driver.Expect("ExampleRateSceneView/status", "Rated: it asks no more");

    driver.Restart();
    driver.Until("ExampleRateSceneView/showRateButton");
    EXPECT_TRUE(Rated());
    driver.Tap("ExampleRateSceneView/showRateButton");
    EXPECT_FALSE(PopupShown());
}

/// Counts how often it is asked.
struct CountingCondition : IRateConditionalProvider {
    // Returns 10, exactly the Value of the config below, so the threshold counts as met when it is
    // equalled.
    int GetConditionalValue() override {
        ++asked;
        return 10;
    }
    int asked = 0;
};

TEST_F(RatingExampleTest, OnceRatedTheConditionIsNotAskedAndTheOtherPlatformRatesAtOnce) {
    Start(0);
    CountingCondition condition;
    RateUsConfig config{.Value = 10};
    const RateUsModel model(driver.Resolve<core::DataContainer>(), config, condition);
    IosRateUs platform;
    const RateUsService service(const_cast<RateUsModel&>(model), platform);
    EXPECT_TRUE(model.CanShowRateWindow());
    // This platform stores the rating itself, with no popup and no link opened through the device.
    service.ShowRateWindow();
    EXPECT_TRUE(Rated());
    EXPECT_FALSE(PopupShown());
    // The check before the rating did ask the condition, so the count starts afresh. It stays at 0
    // because the stored rating settles the answer first.
    condition.asked = 0;
    EXPECT_FALSE(model.CanShowRateWindow());
    EXPECT_EQ(condition.asked, 0);
    EXPECT_THAT(driver.host.device.openedLinks, IsEmpty());
}

}  // namespace

}  // namespace tests
