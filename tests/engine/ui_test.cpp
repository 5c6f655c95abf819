/*
 * Lays out interfaces written as JSON, then taps, drags and scripts its way through them. Show
 * builds the canvas and records the name of each clicked button in one string, so a test can
 * compare a whole series of taps at once. Input takes effect as frames are stepped, which the
 * driver's gestures and Post see to. The last tests leave the controls aside and examine the atlas
 * that pictures are read through.
 */
#include <thread>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/paint/atlas.h"
#include "support/fixtures.h"

namespace tests {
namespace {

/// The screen is 1080x1920, so a pixel is a reference unit.
class UiTest : public EngineTest {
protected:
    // The size is set before the canvas is built and the final step lets the frame run once.
    // Buttons created after this call are not listened to.
    void Show(std::string_view children) {
        Game().Resize({1080, 1920});
        canvas = &Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
        for (Button* button : canvas->GetAllInChildren<Button>()) {
            listening += button->OnClick.Subscribe([this, button] { clicks += button->GetNode().name; });
        }
        driver.Step();
    }
    /// Left, bottom, width and height.
    std::array<long, 4> Box(std::string_view name) const {
        // Rounded to whole pixels, so that layouts can be compared exactly.
        const Rect rect = canvas->Find(name)->GetRect().ScreenRect();
        return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
                std::lround(rect.Size().y)};
    }
    // Each event gets a frame of its own, so a press and its release never fall into the same one.
    void Post(InputEvent event) {
        Game().input.Post(std::move(event));
        driver.Step();
    }

    Node* canvas = nullptr;
    std::string clicks;
    // Declared last and so destroyed first: the subscriptions end before the string and canvas
    // pointer they work with.
    Subscriptions listening;
};

using testing::ElementsAre;
using Type = InputEvent::Type;

TEST_F(UiTest, AnchorsFollowTheScreen) {
    Show(R"({"name": "corner", "anchor": "topRight", "pos": [-20, -20], "size": [200, 100]},
            {"name": "inner", "inset": [10, 20, 30, 40]})");
    // The right edge is 1080 - 20 = 1060 and the top 1920 - 20 = 1900; taking off the size gives
    // 860 and 1800.
    EXPECT_THAT(Box("corner"), ElementsAre(860, 1800, 200, 100));
    // The inset reads left, top, right, bottom: the width is 1080 - 10 - 30 and the height 1920 -
    // 20 - 40.
    EXPECT_THAT(Box("inner"), ElementsAre(10, 40, 1040, 1860));
    Game().Resize({540, 1260});
    // The smaller of the two ratios sets the scale. Here 540 / 1080 = 0.5 is below 1260 / 1920,
    // and on the next screen 960 / 1920 = 0.5 is below 720 / 1080.
    EXPECT_THAT(Box("corner"), ElementsAre(430, 1200, 100, 50));
    Game().Resize({720, 960});
    EXPECT_THAT(Box("corner"), ElementsAre(610, 900, 100, 50));
}

TEST_F(UiTest, GroupsArrangeTheirActiveChildren) {
    Show(R"({"anchor": "bottomLeft", "size": [500, 100], "Row": {"padding": 10, "spacing": 20}, "children": [
              {"name": "a", "size": [100, 40]}, {"active": false, "size": 50}, {"name": "b", "size": 0, "flex": 1}]},
            {"name": "grid", "anchor": "topEdge", "fit": "Height", "Grid": {"columns": 2, "spacing": 80},
             "children": [{}, {}, {"name": "c"}]})");
    EXPECT_THAT(Box("a"), ElementsAre(10, 30, 100, 40));
    // The inactive child takes neither room nor spacing. So b begins at 10 + 100 + 20 = 130 and
    // its flex takes the rest up to 490, which is 360.
    EXPECT_THAT(Box("b"), ElementsAre(130, 10, 360, 80));
    // Two columns with 80 between them are (1080 - 80) / 2 = 500 wide. Three children need two
    // rows, 100 + 80 + 100 = 280 high, hanging from the top at 1920.
    EXPECT_THAT(Box("grid"), ElementsAre(0, 1640, 1080, 280));
    EXPECT_THAT(Box("c"), ElementsAre(0, 1640, 500, 100));
}

TEST_F(UiTest, TextWrapsShrinksAndFollowsTheLanguage) {
    Show(R"({"name": "line", "size": [300, 60], "Text": {"text": "<color=amber>Größe</color> {n} < 3"}},
            {"name": "block", "size": [200, 0], "fit": "Height", "Text": {"text": "three short words", "wrap": true}},
            {"name": "term", "Text": {"term": "common.noThanks"}})");
    Text& line = *canvas->Find<Text>("line");
    line.SetParameter("n", "2");
    // Tags are left out and the parameter is filled in, but a "<" that opens no tag stays as text.
    EXPECT_EQ(line.Shown(), "Größe 2 < 3");
    EXPECT_EQ(line.FittedSize(), 40);
    line.SetText("a line that is too long");
    // The font gives way before the text overflows.
    EXPECT_THAT(line.FittedSize(), testing::AllOf(testing::Lt(40), testing::Gt(20)));
    EXPECT_FALSE(line.IsOverflowing());
    // The tail is broken UTF-8: a byte that can never occur, then a three-byte character cut
    // short. The text has to cope with it and still report that it does not fit.
    line.SetText(std::string(99, 'W') + "\xff\xe2\x82");
    EXPECT_TRUE(line.IsOverflowing());
    EXPECT_GE(Box("block")[3], 100);

    const std::string english = driver.TextOf("Canvas/term");
    Game().localization.SetCurrentLanguage("German");
    // The label follows the language without being set again.
    EXPECT_NE(driver.TextOf("Canvas/term"), english);
}

TEST_F(UiTest, OnlyTheLinkOfATextAnswers) {
    Show(R"({"name": "text", "size": [900, 90], "Text": {"text": "Please do read the <link=terms>terms</link>"}})");
    Text& text = *canvas->Find<Text>("text");
    listening += text.OnLinkClick.Subscribe([this](const std::string& id) { clicks += id; });
    // This point lies on the text, which spans 90 to 990 across, but ahead of the link, so it must
    // not answer.
    driver.TapAt({400, 960});
    driver.TapAt(text.LinkPosition("terms").value());
    EXPECT_EQ(clicks, "terms");
}

TEST_F(UiTest, ATapGoesToTheControlInFront) {
    Show(R"({"name": "a", "size": 400, "Button": {}}, {"name": "b", "size": 100, "Button": {}},
            {"name": "c", "pos": [0, 500], "size": 20, "Button": {}},
            {"pos": [0, -500], "size": 300, "CanvasGroup": {"interactable": false}, "children": [{"name": "d", "Button": {}}]},
            {"pos": [400, 0], "size": 100, "Mask": {}, "children": [{"name": "e", "size": [100, 600], "Button": {}}]})");
    // In turn: b, built after a and so in front of it; a beside b; c, though the tap is 25 pixels
    // outside its edge; d, which its group disables; e where the mask cuts it off; e inside the
    // mask; and an empty corner. Four of the seven answer.
    for (const Vec2 pixel : {Vec2(540, 960), {700, 960}, {575, 1460}, {540, 460}, {940, 1200}, {940, 960}, {5, 5}}) {
        driver.TapAt(pixel);
    }
    EXPECT_EQ(clicks, "bace");
}

TEST_F(UiTest, APressThatLeavesOrLosesFocusOrItsButtonIsNoClick) {
    Show(R"({"name": "a", "size": 400, "Button": {}})");
    const Vec2 middle(540, 960);
    // The button reaches 200 from its middle, so a drag of 400 ends outside it.
    driver.Drag("Canvas/a", {0, 400});
    Post({Type::Press, middle});
    // Losing focus drops the press, so the release that follows belongs to nothing.
    driver.Away(1);
    Post({Type::Release, middle});
    Post({Type::Press, middle});
    canvas->Find("a")->Destroy();
    // The button is gone before the finger lifts; the release must neither click nor reach for it.
    driver.Step();
    Post({Type::Release, middle});
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, AListCoastsStopsAtItsEndsAndSwallowsTheTapItBeganOn) {
    Show(R"({"name": "list", "use": "ui/kit/scroll", "size": [500, 500], "with": {"spacing": 0, "padding": 0},
             "children": [{"name": "a", "size": [500, 1500], "Button": {}}]})");
    ScrollView& list = *canvas->Find<ScrollView>("list");
    driver.Drag("Canvas/list", {0, -200});
    const float released = list.Offset();
    EXPECT_NEAR(released, 200, 15);
    driver.Wait(3);
    // Let go while moving, the list runs on by itself.
    EXPECT_GT(list.Offset(), released + 100);
    driver.Drag("Canvas/list", {0, -900});
    // The content is 1500 high in a view of 500, so 1000 is the end. The finger can pull past it,
    // and the list then comes back to exactly 1000.
    EXPECT_GT(list.Offset(), 1000);
    driver.Wait(2);
    EXPECT_EQ(list.Offset(), 1000);
    // Far more than the list can scroll, yet the wheel stops dead at the start with no overshoot.
    Post({.type = Type::Wheel, .position = {540, 960}, .wheel = 99});
    EXPECT_EQ(list.Offset(), 0);
    // Both drags began on the button that fills the list, and neither counts as a tap.
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, APagerRestsOnAPageAndTurnsOneAtATime) {
    Show(
        R"({"name": "pager", "size": 400, "Pager": {}, "children": [{"name": "content", "children": [{}, {"name": "b"}, {}]}]})");
    Pager& pager = *canvas->Find<Pager>("pager");
    // Each drag is paired with the page it should end on. 40 is too short to turn, 530 is more
    // than a page of 400 but turns just one, and the last 300 finds no further page.
    for (const auto& [drag, page] : {std::pair(-40, 0), {-530, 1}, {-300, 2}, {-300, 2}}) {
        driver.Drag("Canvas/pager", Vec2(drag, 0));
        driver.Wait(1);
        EXPECT_EQ(pager.Offset(), 400 * page) << drag;
    }
    canvas->Find("b")->SetActive(false);
    driver.Wait(1);
    // Without "b" two pages are left, and the one being shown moves from index 2 to 1.
    EXPECT_EQ(pager.CurrentPage(), 1);
}

TEST_F(UiTest, TogglesOfAGroupExcludeEachOtherAndASliderFollowsTheFinger) {
    Show(R"({"size": [400, 100], "Row": {}, "ToggleGroup": {}, "children": [
              {"name": "a", "size": 100, "Toggle": {"isOn": true}}, {"name": "b", "size": 100, "Toggle": {}}]},
            {"name": "slider", "pos": [0, 500], "size": [400, 90], "Slider": {"maxValue": 8, "interactable": true},
             "children": [{"name": "fill", "Panel": {}}]})");
    // The second tap hits a toggle that is already on, and within a group that must not switch it
    // off. The drag starts at the slider's middle, so it ends at 200 + 100 = 300 of 400, and 300 /
    // 400 of 8 is 6.
    Play("tap Canvas/b\ntap Canvas/b\ndrag Canvas/slider 100 0");
    EXPECT_FALSE(canvas->Find<Toggle>("a")->IsOn());
    EXPECT_TRUE(canvas->Find<Toggle>("b")->IsOn());
    EXPECT_NEAR(canvas->Find<Slider>("slider")->Value(), 6, 0.01f);
}

/// Types of the game's own, by which a driver's address begins.
struct Windows final : Component {};
struct Tools final : Component {};
struct SafeArea final : Component {};

TEST_F(UiTest, EveryListedAddressFindsItsOwnNodeThoughAnotherSharesItsNames) {
    // As the developers' tools lie beside the windows: both hold a "safe" area with a "gem" button.
    Show(R"({"name": "windows", "children": [{"name": "safe", "children": [
                {"name": "frame", "children": [{"name": "gem", "size": 100, "Button": {}}]}]}]},
            {"name": "tools", "children": [{"name": "safe", "children": [
                {"name": "gem", "pos": [0, 500], "size": 100, "Button": {}}]}]})");
    canvas->Find("windows")->AddComponent<Windows>();
    canvas->Find("tools")->AddComponent<Tools>();
    for (Node* each : {canvas->Find("windows/safe"), canvas->Find("tools/safe")}) each->AddComponent<SafeArea>();
    std::vector<std::string> gems;
    for (const auto& [address, node] : drive::VisibleNodes(Game())) {
        EXPECT_EQ(drive::FindVisible(Game(), address), node) << address;
        if (node->name == "gem") gems.push_back(address);
    }
    // An address starts from a component type and may skip plain nodes such as "frame". The second
    // gem would also be "SafeArea/gem", which is taken, so it goes by the type further out.
    EXPECT_THAT(gems, ElementsAre("SafeArea/gem", "Tools/gem"));
}

TEST_F(UiTest, AScriptPlaysAndAFailedStepTellsItsLineAndReason) {
    Show(R"({"name": "under", "size": 100, "Button": {}}, {"name": "hidden", "active": false},
            {"name": "go", "use": "ui/kit/button", "with": {"text": "Go on"}})");
    const DateTime before = driver.host.clock.now;
    Play("# comment\nuntil Canvas/go\nexpect Canvas/go \"Go on\"\ntap Canvas/go\naway -100\nwait 40");
    EXPECT_EQ(clicks, "go");
    // Going away for -100 seconds sets the clock back, and the wait of 40 brings it to -60.
    EXPECT_NEAR(driver.host.clock.now - before, -60, 0.1);
    EXPECT_THAT(drive::DescribeScreen(Game()), testing::HasSubstr("Canvas/go"));

    // "under" lies behind the button "go", which is built after it in the same place, so it is
    // visible but a tap would not get to it.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Canvas/under", "cannot be reached"},
        {"tap Canvas/hidden", "not visible"},
        {"until Canvas/hidden 1", "within 1"},
        {"expect Canvas/go Go", "reads \"Go on\""},
        {"wait soon", "no number"},
        {"jump", "no such step"},
    };
    for (const auto& [step, reason] : cases) {
        EXPECT_THAT([&] { Play(std::string("\n") + step); }, testing::AllOf(FailsWith("line 2"), FailsWith(reason)));
    }
}

TEST_F(UiTest, APictureDecodedAheadIsTheOneReadWhenShownAndADamagedOneStillNamesItsFile) {
    Assets& assets = Game().assets;
    assets.Provide("art/damaged.png", "not a picture");
    Atlas ahead(assets), late(assets);
    // Neither the damaged nor the missing picture may fail here; the error comes when the sprite
    // is asked for, and then it names the file.
    ahead.Prefetch({"icons/gem", "art/damaged", "art/missing"});

    EXPECT_EQ(ahead.SpriteSize("icons/gem"), late.SpriteSize("icons/gem"));
    const AtlasRegion& early = ahead.Sprite("icons/gem", 100);
    const AtlasRegion& plain = late.Sprite("icons/gem", 100);
    EXPECT_EQ(early.size, plain.size);
    EXPECT_EQ(early.uv.min, plain.uv.min);
    // The whole page is compared, so decoding ahead changes neither the pixels nor where they are
    // placed.
    EXPECT_TRUE(early.texture->bitmap.pixels == plain.texture->bitmap.pixels);
    EXPECT_THAT([&] { ahead.Sprite("art/damaged", 10); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("art/damaged.png")));
    // Dropped with a decoding still under way.
    Atlas(assets).Prefetch({"icons/gem", "icons/sugar"});
}

TEST_F(UiTest, AnAtlasKeepsWhatItHoldsAsItGrowsAndShowsALargePictureWholeUntilItIsShrunk) {
    Assets& assets = Game().assets;
    Bitmap large({1200, 600});
    for (int y = 0; y < large.size.y; ++y) {
        // Red grows by one every 5 columns, up to 1199 / 5 = 239, so it fits a byte and tells
        // which column a pixel came from.
        for (int x = 0; x < large.size.x; ++x) large.At(x, y) = {static_cast<std::uint8_t>(x / 5), 90, 200, 255};
    }
    assets.Provide("art/large.png", large.ToPng());
    const auto pixels = [](const AtlasRegion& region) {
        // The texture coordinates are fractions of the page, so the corner has to be worked out
        // from the page's present size. The pixels are returned row by row.
        const Int2 corner(region.uv.min * Vec2(region.texture->Size()));
        std::vector<Bitmap::Pixel> inside;
        for (int y = 0; y < static_cast<int>(region.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(region.size.x); ++x)
                inside.push_back(region.texture->bitmap.At(corner.x + x, corner.y + y));
        }
        return inside;
    };

    Atlas atlas(assets);
    // A copy, and the page size and pixels are taken now as well, because growing changes the page
    // they are read from.
    const AtlasRegion before = atlas.Sprite("icons/gem", 100);
    const Int2 pageBefore = before.texture->Size();
    const auto gem = pixels(before);
    atlas.Grow();
    const AtlasRegion& after = atlas.Sprite("icons/gem", 100);
    EXPECT_EQ(after.texture->Size(), 2 * pageBefore);
    EXPECT_EQ(after.size, before.size);
    // The page has doubled on both sides, yet the sprite keeps its size and its pixels.
    EXPECT_TRUE(pixels(after) == gem);

    const AtlasRegion& whole = atlas.Sprite("art/large", 600);
    // At first the picture is given in a texture of its own full size, so something can be shown
    // right away.
    EXPECT_EQ(whole.texture->Size(), large.size);
    AtlasRegion shrunk = whole;
    // Shrinking takes its own time, so the sprite is asked for again each millisecond. The limit
    // of 2000 rounds keeps a shrink that never arrives from hanging the test.
    for (int frame = 0; frame < 2000 && shrunk.texture->Size() == large.size; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shrunk = atlas.Sprite("art/large", 600);
    }
    // At 1.25 times the width asked, in steps of 64.
    ASSERT_EQ(shrunk.size, Vec2(768, 384));
    // The index is row 100, column 384, as 384 * 200 equals 768 * 100. Column 384 of 768 comes
    // from column 600 of 1200, where red is 600 / 5 = 120.
    EXPECT_EQ(pixels(shrunk)[384 * 200 + 384], (Bitmap::Pixel{120, 90, 200, 255}));
}

}  // namespace
}  // namespace tests
