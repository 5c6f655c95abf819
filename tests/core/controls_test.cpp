/*
 * Builds small node trees from JSON, drives them with a test clock and screen, and reads back what
 * a player would see. The tests share a fixture with one canvas as parent for the controls under
 * test. A change to the screen or the time shows only after the driver has stepped or waited,
 * while some calls, such as the banner height, take effect at once.
 */
#include "core/controls/fading_text.h"
#include "core/controls/maskable_progress.h"
#include "core/controls/numbered_panel.h"
#include "core/controls/page_indicator.h"
#include "core/fitting/safe_area.h"
#include "core/fitting/ui_content_scaler.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/flow/loading_bar_widget.h"
#include "engine/ui/canvas.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;

class ControlsTest : public EngineTest {
protected:
    Node& OnCanvas(std::string_view json) { return Build(json, &canvas); }

    // GoogleTest makes a new fixture for each test, so a test starts with an empty canvas.
    Node& canvas = Build(R"({"Canvas": {}})");
};

TEST_F(ControlsTest, FloatingLabelsAreBoundedAndReturnToTheirQueue) {
    const std::string label = R"({"size": 99, "FadingText": {}, "children": [{"name": "label", "Text": {}}]})";
    Node& node = OnCanvas(R"({"FadingTextContainer": {}, "children": [)" + label + "," + label + "]}");
    // Two labels serve three values: "+3" finds no free label and is dropped, not queued for
    // later.
    for (const char* value : {"+1", "+2", "+3"}) node.Get<FadingTextContainer>().Animate(value);
    driver.Wait(0.5);
    EXPECT_EQ(driver.TextOf("FadingTextContainer"), "+1 +2");
    EXPECT_GT(node.Children()[0]->GetRect().anchoredPosition.y, 75);

    driver.Wait(0.5);
    // A full second has passed since the first values, so both labels are free again. The reused
    // one must start from position 0, not from the height it had floated up to.
    node.Get<FadingTextContainer>().Animate("+4");
    EXPECT_EQ(driver.TextOf("FadingTextContainer"), "+4");
    EXPECT_EQ(node.Children()[0]->GetRect().anchoredPosition, Vec2(0));
}

TEST_F(ControlsTest, BarsShowTheirProgress) {
    Node& bar = OnCanvas(R"({"MaskableProgress": {}, "NumberedPanel": {}, "LoadingBarWidget": {}, "children": [
        {"name": "original", "size": [200, 40]}, {"name": "filler", "size": 0}, {"name": "scoreLabel", "Text": {}},
        {"name": "fill", "Panel": {"fillAmount": 0}}]})");
    bar.Get<MaskableProgress>().DrawProgress(0.456f);
    driver.Expect("MaskableProgress", "45.6%");
    bar.Get<MaskableProgress>().DrawProgress(1.5f);
    driver.Expect("MaskableProgress", "100%");
    // The text stops at 100%, but the filler does not: its width is 1.5 times the 200 of
    // "original".
    EXPECT_EQ(bar.Find("filler")->GetRect().sizeDelta, Vec2(300, 40));
    bar.Get<NumberedPanel>().Draw(1234);
    driver.Expect("NumberedPanel", "1234");

    int filled = 0;
    auto& loading = bar.Get<LoadingBarWidget>();
    const Subscription listening = loading.OnProgressBarFilled.Subscribe([&] { ++filled; });
    // The event waits for the bar's animation. It has not fired when UpdateProgress(1) returns,
    // only after the wait, and 0.9 does not fire it at all.
    for (const float progress : {0.9f, 1.f}) {
        loading.UpdateProgress(progress);
        EXPECT_EQ(filled, 0);
        driver.Wait(1);
    }
    EXPECT_EQ(filled, 1);
}

TEST_F(ControlsTest, PageDotsAreReusedAndOneIsOn) {
    Node& row = OnCanvas(R"({"PageIndicator": {}, "ToggleGroup": {}, "Row": {}})");
    auto& pages = row.Get<PageIndicator>();
    // Draws the row as text, one character per toggle: '-' for a hidden dot, 'X' for the one that
    // is on, 'o' for one that is off.
    const auto dots = [&] {
        std::string shown;
        for (Toggle* dot : row.GetAllInChildren<Toggle>())
            shown += !dot->IsActiveAndEnabled() ? '-' : dot->IsOn() ? 'X' : 'o';
        return shown;
    };
    for (int i = 0; i < 3; ++i) pages.AddPage();
    // Three dots have the indexes 0 to 2, so selecting 3 changes nothing and page 1 stays on.
    for (const int page : {0, 1, 3}) pages.SelectPage(page);
    EXPECT_EQ(dots(), "oXo");
    EXPECT_EQ(pages.SelectedPage(), 1);
    pages.Clear();
    pages.AddPage();
    // Clear hides the dots and keeps them. The added page takes the first one back, switched off,
    // and no fourth is made.
    EXPECT_EQ(dots(), "o--");
}

TEST_F(ControlsTest, TheCanvasMatchFollowsTheScreensShape) {
    auto& ruled = Build(R"({"Canvas": {}, "CanvasScalerHelper": {"defaultMatchWidthOrHeight": 0.7, "matchRules": [
        {"ScreenRatioFrom": 2, "ScreenRatioTo": 2.5, "MatchWidthOrHeightValueTo": 1}]}})")
                      .Get<Canvas>();
    Node& shipped = Build(R"({"use": "ui/canvas"})");
    // The rule covers height over width from 2 to 2.5. 2340/1080 is 2.17 and falls under it, while
    // 1.78 and 1.33 do not and get the default 0.7. The shipped canvas keeps at least 1080 by 1920
    // units: 720x960 is scaled by 0.5, the smaller of 720/1080 and 960/1920, which gives
    // 1440x1920.
    const std::tuple<Int2, float, Vec2> screens[] = {
        {{1080, 2340}, 0.2308f, {1080, 2340}}, {{540, 960}, 0.7f, {1080, 1920}}, {{720, 960}, 0.7f, {1440, 1920}}};
    for (const auto& [size, match, units] : screens) {
        Game().Resize(size);
        driver.Step();
        EXPECT_NEAR(*ruled.matchWidthOrHeight, match, 1e-4);
        EXPECT_EQ(shipped.GetRect().Size(), units);
    }
}

TEST_F(ControlsTest, PanelsKeepClearOfNotchAndBannerAndShrinkToFit) {
    Game().scenes.Project().BindNewComponent<AppEventsBroadcaster>();
    Node& panel = OnCanvas(R"({"SafeArea": {"confirmYmax": false}, "HudCanvasScaler": {}})");
    Game().screen.safeArea = {{54, 96}, {540, 900}};
    driver.Step();
    // 54 of 540 pixels across and 96 of 960 upwards both come to 0.1.
    EXPECT_EQ(panel.GetRect().anchorMin, Vec2(0.1f));
    EXPECT_EQ(panel.GetRect().anchorMax, Vec2(1));
    // A simulated device takes the place of the screen's own safe area, which is still set.
    panel.Get<SafeArea>().Sim = SafeArea::SimDevice::iPhoneX;
    driver.Step();
    EXPECT_NEAR(panel.GetRect().anchorMin.y, 0.0419, 1e-4);

    // The banner's pixels in the canvas's units.
    const float scale = canvas.Get<Canvas>().ScaleFactor();
    // At a scale of 1 pixels and units are the same, and a missing conversion would go unnoticed.
    ASSERT_NE(scale, 1);
    // The second height of 0 shows that the inset is replaced, not added up. At a scale of 0.5,
    // 150 pixels would be 300 units.
    for (const int banner : {150, 0}) {
        Services().Resolve<AppEventsBroadcaster>().WorldIsLoaded(banner);
        EXPECT_EQ(panel.GetRect().OffsetMin(), Vec2(0, static_cast<float>(banner) / scale));
    }

    // Content of 1000 units fits and keeps its size. Taller content shrinks: 1920 * 0.95 is 1824
    // and 3840 * 0.45 is 1728.
    for (const auto& [height, scale] : {std::pair(1000, 1.f), {1920, 0.95f}, {3840, 0.45f}}) {
        Node& fitted = OnCanvas(
            fmt::format(R"({{"UIContentScaler": {{"scaleOnStart": true}}, "children": [{{"size": {}}}]}})", height));
        driver.Step();
        EXPECT_NEAR(fitted.LocalScale().y, scale, 1e-4) << height;
    }
}

}  // namespace

}  // namespace tests
