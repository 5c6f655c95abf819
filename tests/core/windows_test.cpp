/*
 * Drives the window stack and the HUD widgets through the same command providers the game uses.
 * The fixture provides a template for each window, installs both systems and registers controller
 * types under the template names. A request returns a task that ends when the window has opened,
 * closed or been given up. Tests either play a task out with Finish or hold it to look at the
 * state halfway, and they read what is visible from the active children of viewsRoot. Screens
 * replace one another, while modal windows lie over them.
 */
#include "core/hud/widget_commands.h"
#include "core/installers.h"
#include "core/windows/window_commands.h"
#include "core/windows/window_factories.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using testing::ElementsAre;
using testing::HasSubstr;

// Remembers the last value the controller set, after passing it on to the real view, so tests can
// read whether a window accepts input.
template <class Base>
struct Watched : Base {
    void SetViewInteractable(bool value) override {
        Base::SetViewInteractable(value);
        interactable = value;
    }
    bool interactable = false;
};

struct HomeView : Watched<BaseWindowView> {};
struct AtlasView : Watched<BaseWindowView> {};
struct PrizeView : Watched<BaseAnimatedWindowView> {};
struct NoticeView : Watched<BaseAnimatedWindowView> {};
struct MeterView : AnimatedWidgetView {};
// Neither registered nor placed in the scene, so asking for its widget must report a missing one.
struct AbsentView : WidgetView {};

// Makes the two closing methods public, so that a test can call them as the window itself would.
template <class View>
struct Window : BaseWindowController<View> {
    using BaseWindowController<View>::Close;
    using BaseWindowController<View>::CloseAndShowPrevious;
};

using Home = Window<HomeView>;
using Atlas = Window<AtlasView>;
using Prize = Window<PrizeView>;
using Notice = Window<NoticeView>;
using Meter = WidgetController<MeterView>;

class WindowsTest : public EngineTest {
protected:
    WindowsTest() {
        Game().components.Add<HomeView, AtlasView, PrizeView, NoticeView, MeterView>();
        Game().assets.Provide("home.json", R"({"HomeView": {}})");
        Game().assets.Provide("atlas.json", R"({"AtlasView": {}})");
        Game().assets.Provide("prize.json", R"({"use": "ui/kit/popup", "PrizeView": {}})");
        Game().assets.Provide("notice.json", R"({"use": "ui/kit/popup", "NoticeView": {}})");
        Build(R"({"Canvas": {}, "children": [{"name": "viewsRoot"}, {"use": "ui/kit/popup", "MeterView": {}}]})");
        HudSystemInstaller::InstallBindings(Services(), Game().scenes.Project());
        // The installer hands out the catalog, so windows can be added from here on. Their keys
        // match the template names provided above.
        catalog = &WindowsSystemInstaller::InstallBindings(Services(), Game().scenes.Project());
        catalog->Add<Home>("home");
        catalog->Add<Atlas>("atlas");
        catalog->Add<Prize>("prize");
        catalog->Add<Notice>("notice");
        Services().CreateEager();
    }

    /// Plays until the task has ended.
    void Finish(Task<> task) {
        driver.Until([&] { return task.IsDone(); });
        // Passes on the failure of a task that ended with one. Without this a failed command would
        // look like a finished one.
        task.Result();
    }
    template <class T>
    Task<> Show() {
        return Services().Resolve<ShowWindowCommandProvider>().Create().Execute<T>();
    }
    template <class T>
    Task<> ShowModal() {
        return Services().Resolve<ShowModalWindowCommandProvider>().Create().Execute<T>();
    }
    /// Asked for by the window `From`, which must have been shown.
    template <class T, class From>
    Task<> ShowModalFrom() {
        return Services().Resolve<ShowModalWindowCommandProvider>().Create().Execute<T>(*Windows().TryGet<From>());
    }
    Task<> Hide() { return Services().Resolve<HideWindowCommandProvider>().Create().Execute(); }
    Task<> HideModal() { return Services().Resolve<HideModalWindowCommandProvider>().Create().Execute(); }
    WindowsController& Windows() { return Services().Resolve<WindowsController>(); }
    /// From back to front.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& view : Root().Find("viewsRoot")->Children()) {
            // A closed window's view stays under the root, switched off, to be used again.
            // Counting children would therefore list closed windows too.
            if (view->IsActiveSelf()) names.push_back(view->name);
        }
        return names;
    }

    WindowCatalog* catalog;
};

TEST_F(WindowsTest, TheFourCommandsWorkAnUntrimmedStack) {
    // Hiding with nothing open must simply finish.
    Finish(Hide());
    Finish(HideModal());
    Finish(Show<Home>());
    Finish(Show<Atlas>());
    Finish(Show<Home>());
    // The stack keeps an entry for each showing, home twice here, while the two entries of home
    // share one view.
    EXPECT_EQ(Windows().OpenedWindows().size(), 3u);
    EXPECT_EQ(Root().Find("viewsRoot")->Children().size(), 2u);

    Task<> opening = ShowModal<Prize>();
    // The popup is visible as soon as it is asked for, but takes no input until its opening has
    // played.
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));
    EXPECT_FALSE(Windows().TryGet<Prize>()->View().interactable);
    opening = {};  // The caller going away does not stop the window.
    driver.Wait(0.3);
    EXPECT_TRUE(Windows().TryGet<Prize>()->View().interactable);

    Task<> closing = HideModal();
    // Still visible while the closing plays. It leaves the screen when the task is over.
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));
    Finish(std::move(closing));
    EXPECT_THAT(Shown(), ElementsAre("home"));
    EXPECT_TRUE(Windows().TryGet<Home>()->View().interactable);

    Finish(Hide());
    // The upper home entry is taken off, and the atlas beneath it comes back.
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
}

TEST_F(WindowsTest, AShowAndAHideThatOverlapEndAsTheLaterSays) {
    Finish(ShowModal<Prize>());
    const Task<> closing = HideModal();
    // The show arrives while the popup is still closing, and the end of that closing must not hide
    // it again.
    Finish(ShowModal<Prize>());
    EXPECT_THAT(Shown(), ElementsAre("prize"));

    const Task<> opening = ShowModalFrom<Notice, Prize>();
    // The reverse case: the notice is hidden while it opens. The wait of one second gives a
    // leftover opening time to bring it back or make it interactable, which must not happen.
    Finish(HideModal());
    driver.Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("prize"));
    EXPECT_FALSE(Windows().TryGet<Notice>()->View().interactable);
}

TEST_F(WindowsTest, AWindowClosesItselfOnceWhateverLiesOverIt) {
    Finish(Show<Home>());
    Finish(ShowModal<Prize>());
    Finish(ShowModalFrom<Notice, Prize>());
    // The prize lies under the notice and closes all the same. The second Close finds nothing to
    // do and must not take away the notice instead.
    Finish(Windows().TryGet<Prize>()->Close());
    Finish(Windows().TryGet<Prize>()->Close());
    EXPECT_THAT(Shown(), ElementsAre("home", "notice"));
    EXPECT_TRUE(Windows().IsOnTop<Notice>());
    Finish(HideModal());

    Finish(Show<Atlas>());
    Finish(ShowModal<Notice>());
    // The atlas gives way to home underneath while the notice stays on top of both.
    Finish(Windows().TryGet<Atlas>()->CloseAndShowPrevious());
    EXPECT_THAT(Shown(), ElementsAre("home", "notice"));
    EXPECT_FALSE(Windows().IsOpen<Atlas>());
    Finish(HideModal());

    // A screen that stands on the stack twice takes only its upper entry away, and the way back stays.
    Finish(Show<Atlas>());
    Finish(Show<Home>());
    Finish(Show<Atlas>());
    // The stack is home, atlas, home, atlas. Closing leaves home, atlas, home, and the Hide after
    // it leaves home, atlas, which are the two entries counted at the end.
    Finish(Windows().TryGet<Atlas>()->CloseAndShowPrevious());
    EXPECT_THAT(Shown(), ElementsAre("home"));
    Finish(Hide());
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
    EXPECT_EQ(Windows().OpenedWindows().size(), 2u);
}

TEST_F(WindowsTest, AWindowAskedForWhileAPopupStandsWaitsItsTurnInTheOrderAsked) {
    Finish(Show<Home>());
    Finish(ShowModal<Prize>());
    Task<> notice = ShowModal<Notice>();
    Task<> atlas = Show<Atlas>();
    Task<> again = ShowModal<Notice>();  // Asked twice, it still comes once.
    Task<> dropped = ShowModal<Home>();
    dropped = {};  // Withdrawn: it neither opens later nor keeps the window from being asked for again.
    EXPECT_FALSE(Windows().IsWaiting<Home>());
    driver.Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));
    EXPECT_FALSE(notice.IsDone());
    // The second request for the notice ends without waiting, since the window is in the queue
    // already. The first one goes on until the notice has opened.
    EXPECT_TRUE(again.IsDone());

    // Frees the front for the first in the queue. The notice was asked for before the atlas, so
    // the atlas has to wait for it to close as well.
    Finish(Windows().TryGet<Prize>()->Close());
    EXPECT_THAT(Shown(), ElementsAre("home", "notice"));
    EXPECT_FALSE(atlas.IsDone()) << "A screen waits as a popup does";
    Finish(std::move(notice));
    Finish(HideModal());
    Finish(std::move(atlas));
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
    EXPECT_EQ(Windows().OpenedWindows().size(), 2u);

    // One asked for by a screen waits until that screen is in front again, whatever else may open meanwhile.
    Task<> byHome = ShowModalFrom<Prize, Home>();
    driver.Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
    // Home is in front again once shown, and that lets its waiting popup open.
    Finish(Show<Home>());
    Finish(std::move(byHome));
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));

    // The window in front opens one of its own at once, and a step of the game waits for both.
    Task<> turn = Services().Resolve<WindowStackQuery>().Turn();
    Finish(ShowModalFrom<Notice, Prize>());
    EXPECT_THAT(Shown(), ElementsAre("home", "prize", "notice"));
    Finish(HideModal());
    // The notice is gone but the prize still stands, so the turn is not free yet. It ends after
    // the second HideModal.
    EXPECT_FALSE(turn.IsDone());
    Finish(HideModal());
    Finish(std::move(turn));
}

TEST_F(WindowsTest, AWindowAskedForByOneThatHasClosedDoesNotOpen) {
    Finish(Show<Home>());
    Finish(ShowModal<Prize>());
    Finish(ShowModalFrom<Notice, Prize>());
    Task<> byPrize = ShowModalFrom<Atlas, Prize>();  // Waits for the prize to be in front again.
    Finish(Windows().TryGet<Prize>()->Close());
    Finish(HideModal());
    // The request ends normally even though its window never opens, so code awaiting it goes on.
    Finish(std::move(byPrize));
    EXPECT_THAT(Shown(), ElementsAre("home")) << "Asked for by a window that has gone, it does not open";
    EXPECT_FALSE(Windows().IsWaiting<Atlas>());
    // Having closed once must not count against the prize for good: shown anew, it can open
    // windows again.
    Finish(ShowModal<Prize>());
    Finish(ShowModalFrom<Notice, Prize>());
    EXPECT_THAT(Shown(), ElementsAre("home", "prize", "notice"));
}

TEST_F(WindowsTest, AWindowsButtonsAnswerOnlyOnceItIsOpen) {
    Finish(Show<Home>());
    Task<> opening = ShowModal<Prize>();
    const auto* group = Windows().TryGet<Prize>()->View().GetNode().TryGet<CanvasGroup>();
    ASSERT_TRUE(group);
    // Short enough to fall within the opening animation.
    driver.Wait(0.05);
    EXPECT_FALSE(group->interactable) << "While it scales in";
    Finish(std::move(opening));
    EXPECT_TRUE(group->interactable);
    Task<> closing = HideModal();
    // Input is cut off as soon as closing begins, before any time has passed, so a second press
    // cannot reach a window on its way out.
    EXPECT_FALSE(group->interactable);
    Finish(std::move(closing));
}

TEST_F(WindowsTest, MistakesInTheRegistryAreNamed) {
    // Home is registered already. The second entry is reported and the first stays in force, as
    // the Show below still opens the home view.
    catalog->Add<Home>("atlas");
    // Takes the prize's view out of the container while its controller stays in the catalog.
    std::erase_if(Services().Resolve<WindowsViewContainer>().appViews, [](auto& view) { return view.key == "prize"; });
    Finish(Show<Home>());
    EXPECT_THAT([&] { Finish(ShowModal<Prize>()); }, FailsWith("PrizeView"));
    EXPECT_THAT(Shown(), ElementsAre("home"));
    // The failed show leaves no entry behind: home is still the one window on the stack.
    EXPECT_EQ(Windows().OpenedWindows().size(), 1u);

    // A missing widget is logged and the task ends, whereas a missing window view makes the
    // command fail.
    Finish(Services().Resolve<HudController>().ShowWidget<WidgetController<AbsentView>>(true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Windows container already has view with type : "),
                                          HasSubstr("Windows container does not contain view with type : "),
                                          HasSubstr("Hud does not contain widget with type : ")));
}

TEST_F(WindowsTest, WidgetsComeAndGoWithOrWithoutAnimation) {
    auto& show = Services().Resolve<ShowWidgetCommandProvider>();
    auto& hide = Services().Resolve<HideWidgetCommandProvider>();
    // Part of the scene from the start, yet hidden until it is shown.
    EXPECT_FALSE(driver.Sees("MeterView"));
    Finish(show.Create(true).Execute<Meter>());

    Task<> hiding = hide.Create(true).Execute<Meter>();
    // An animated hide keeps the widget visible until its task is over.
    EXPECT_TRUE(driver.Sees("MeterView"));
    Finish(std::move(hiding));
    EXPECT_FALSE(driver.Sees("MeterView"));

    // Without animation the work is finished when the call returns, so no time needs to pass.
    EXPECT_TRUE(show.Create(false).Execute<Meter>().IsDone());
    EXPECT_TRUE(driver.Sees("MeterView/frame"));
    hiding = hide.Create(true).Execute<Meter>();
    // Overtakes the hide that is still playing. The widget must stay visible after the time that
    // hide would have needed.
    Finish(show.Create(false).Execute<Meter>());
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("MeterView/frame"));

    EXPECT_TRUE(hide.Create(false).Execute<Meter>().IsDone());
    EXPECT_FALSE(driver.Sees("MeterView"));
}

}  // namespace

}  // namespace tests
