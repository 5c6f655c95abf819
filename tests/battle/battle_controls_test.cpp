/*
 * Drives the battle's widgets through small scenes written as JSON, and reads back what a player
 * would see: labels, fill amounts, sprites and visibility. Each test builds its widget below a
 * shared canvas and lets a frame pass before using it. Time moves just when the driver steps or
 * waits, so the waits are chosen to fall on either side of a deadline. Events are counted by
 * subscriptions that live as long as the test.
 */
#include "battle/widgets/battle_controls.h"

#include "engine/engine.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using namespace battle;

class BattleControls : public EngineTest {
protected:
    /// Laid out, as it is a frame later.
    Node& OnCanvas(std::string_view json) {
        Node& built = Build(json, &canvas);
        driver.Step();
        return built;
    }
    static float Fill(const Node& node) { return node.Find<Graphic>("fill")->fillAmount; }

    // Built along with the fixture, so it is there before a test body calls `OnCanvas`.
    Node& canvas = Build(R"({"Canvas": {}})");
};

TEST_F(BattleControls, ATimerCountsDownFromWhereItStandsAndAStopNeverCompletes) {
    TimerBar& timer = OnCanvas(R"({"TimerBar": {"timerValue": 5}, "children": [
        {"name": "fill", "Panel": {}}, {"name": "label", "Text": {}}]})")
                          .Get<TimerBar>();
    int completed = 0;
    int stopped = 0;
    // The subscriptions are kept in variables so that they last until the end of the test.
    const Subscription completion = timer.onComplete.Subscribe([&] { ++completed; });
    const Subscription stop = timer.onStop.Subscribe([&] { ++stopped; });
    timer.ResetTimer();
    EXPECT_EQ(driver.TextOf("TimerBar/label"), "5");

    // The value is a fraction of the full time: half of 5 seconds leaves 2.5, shown as 2.
    timer.SetTimerValue(0.5f);
    EXPECT_EQ(driver.TextOf("TimerBar/label"), "2");
    timer.ActivateTimer();
    // Leaves about 1.2 of the 2.5 seconds, so the timer is still running.
    driver.Wait(1.3);
    EXPECT_EQ(driver.TextOf("TimerBar/label"), "1");
    EXPECT_EQ(completed, 0);
    // Makes 2.6 seconds in all, just past the end.
    driver.Wait(1.3);
    EXPECT_EQ(driver.TextOf("TimerBar/label"), "0");
    EXPECT_EQ(Fill(timer.GetNode()), 0);
    EXPECT_EQ(completed, 1);

    // The second run starts from the full 5 seconds again, and is stopped after about one.
    timer.ResetTimer();
    timer.ActivateTimer();
    driver.Wait(1);
    timer.DeactivateTimer();
    const float stoppedAt = Fill(timer.GetNode());
    // Longer than the time that was left, so a timer that still ran would have completed by now.
    driver.Wait(5);
    EXPECT_EQ(Fill(timer.GetNode()), stoppedAt);
    EXPECT_EQ(driver.TextOf("TimerBar/label"), "4");
    // This one is from the first run; the stopped run added none.
    EXPECT_EQ(completed, 1);
    // Counted over both runs, so it also shows that running out does not count as a stop.
    EXPECT_EQ(stopped, 1);
}

TEST_F(BattleControls, AProgressBarAlternatesStepsAndSeparatorsAndClampsItsActiveStep) {
    // The minor step has a sprite for each of the three states, so it can be seen in all of them.
    Game().assets.Provide("test/minor.json", R"({"size": 10, "ProgressStep": {"futureSprite": "icons/star_empty",
        "activeSprite": "icons/star", "passedSprite": "icons/check"}, "children": [{"name": "image", "Image": {}}]})");
    // A boss that is not shown before it is reached.
    Game().assets.Provide("test/major.json", R"({"size": 20, "ProgressStep": {"activeSprite": "icons/star",
        "passedSprite": "icons/check"}, "children": [{"name": "image", "Image": {}}]})");
    Game().assets.Provide("test/separator.json", R"({"size": 5})");
    ProgressBar& bar = OnCanvas(R"({"ProgressBar": {"minorStep": "test/minor", "majorStep": "test/major",
        "separation": "test/separator", "activeIndex": 1}, "children": [{"name": "root", "Row": {}}]})")
                           .Get<ProgressBar>();
    // Reads the bar as a list, one entry per step, with "hidden" for an image whose node is
    // inactive.
    const auto looks = [&] {
        std::vector<std::string> sprites;
        for (const ProgressStep* step : bar.Steps()) {
            const Image& image = *step->Find<Image>("image");
            sprites.push_back(image.GetNode().IsActiveSelf() ? image.Sprite() : "hidden");
        }
        return sprites;
    };

    bar.CreateBar({ProgressStepTypes::Minor, ProgressStepTypes::Minor, ProgressStepTypes::Major});
    // Separators stand between steps: 3 steps need 2, which makes 5 children in the row.
    EXPECT_EQ(bar.Separators().size(), 2);
    EXPECT_EQ(Root().Find("root")->Children().size(), 5);
    // The authored active index is 1, so step 0 is passed, step 1 is active and step 2 is still to
    // come. That last one has no sprite for its state and is hidden.
    EXPECT_THAT(looks(), testing::ElementsAre("icons/check", "icons/star", "hidden"));

    // Clamped to the last index, 2, which also brings the major step into view.
    bar.UpdateBar(7);
    EXPECT_THAT(looks(), testing::ElementsAre("icons/check", "icons/check", "icons/star"));
    // Clamped to 0, so steps that had been passed go back to their future look.
    bar.UpdateBar(-2);
    EXPECT_THAT(looks(), testing::ElementsAre("icons/star", "icons/star_empty", "hidden"));

    // An empty list leaves the bar as it is, with its three steps.
    bar.CreateBar({});
    EXPECT_EQ(bar.Steps().size(), 3);
    bar.CreateBar({ProgressStepTypes::Major});
    // Unlike the first count, this one follows the replacement of an older bar, so a frame passes
    // before the children are counted.
    driver.Step();
    EXPECT_EQ(Root().Find("root")->Children().size(), 1);
    // A single step has no neighbour to be separated from.
    EXPECT_TRUE(bar.Separators().empty());
}

TEST_F(BattleControls, AHealthBarShowsWhatIsLeftAndNothingForAnEmptyArmy) {
    HealthBar& bar =
        OnCanvas(R"({"HealthBar": {}, "children": [{"name": "fill", "Panel": {}}, {"name": "label", "Text": {}}]})")
            .Get<HealthBar>();
    bar.UpdateBar({SuperNumber(1500), SuperNumber(6000)}, true);
    EXPECT_EQ(driver.TextOf("HealthBar/label"), "1.5K");
    // 1500 of 6000 is a quarter.
    EXPECT_FLOAT_EQ(Fill(bar.GetNode()), 0.25f);
    // The first pair has nobody left. The second has a total of zero, where a plain division would
    // not give a usable fill.
    for (const auto& [active, total] : {std::pair{0, 6000}, std::pair{100, 0}}) {
        bar.UpdateBar({SuperNumber(active), SuperNumber(total)}, false);
        EXPECT_EQ(driver.TextOf("HealthBar/label"), "0");
        EXPECT_EQ(Fill(bar.GetNode()), 0);
    }
}

TEST_F(BattleControls, AVideoButtonShowsItsVideoAndADelayedButtonComesLate) {
    Node& buttons = OnCanvas(R"({"children": [
        {"name": "ads", "size": 100, "Panel": {}, "Button": {}, "AdsButton": {"unlockSprite": "icons/video", "lockSprite": "icons/lock"},
         "children": [{"name": "icon", "Image": {"sprite": "icons/star"}}]},
        {"name": "later", "pos": [0, 200], "size": 100, "Panel": {}, "Button": {}, "DelayedButton": {"enableDelay": 1.5}}]})");
    auto& ads = *buttons.Find<AdsButton>("ads");
    int adsClicks = 0;
    const Subscription adsClick = ads.onClick.Subscribe([&] { ++adsClicks; });
    // The authored sprite stays until the button is first told whether its video is available.
    EXPECT_EQ(ads.Find<Image>("icon")->Sprite(), "icons/star");
    ads.SetButtonAvailableState(false);
    EXPECT_EQ(ads.Find<Image>("icon")->Sprite(), "icons/lock");
    // Tapped while locked, and this is the one click that is expected below.
    driver.Tap("AdsButton");
    ads.SetButtonAvailableState(true);
    EXPECT_EQ(ads.Find<Image>("icon")->Sprite(), "icons/video");
    EXPECT_EQ(adsClicks, 1) << "It answers whether or not its video is there";

    auto& later = *buttons.Find<DelayedButton>("later");
    int laterClicks = 0;
    const Subscription laterClick = later.onClick.Subscribe([&] { ++laterClicks; });
    later.Show();
    // Just short of the delay of 1.5 seconds; the next wait brings the total to 1.6.
    driver.Wait(1.4);
    EXPECT_FALSE(driver.Sees("DelayedButton"));
    driver.Wait(0.2);
    driver.Tap("DelayedButton");
    EXPECT_EQ(laterClicks, 1);
    // The hide follows at once, while the new delay is still running.
    later.Show();
    later.Hide();
    // Longer than the delay, so a show that had not been cancelled would have appeared by now.
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("DelayedButton")) << "A hide cancels the show that was coming";
}

}  // namespace
}  // namespace tests
