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

template <class Base>
struct Watched : Base {
    void SetViewInteractable(bool value) override { interactable = value; }
    bool interactable = false;
};

struct HomeView : Watched<BaseWindowView> {};
struct AtlasView : Watched<BaseWindowView> {};
struct PrizeView : Watched<BaseAnimatedWindowView> {};
struct NoticeView : Watched<BaseAnimatedWindowView> {};
struct MeterView : AnimatedWidgetView {};
struct AbsentView : WidgetView {};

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
    Task<> Hide() { return Services().Resolve<HideWindowCommandProvider>().Create().Execute(); }
    Task<> HideModal() { return Services().Resolve<HideModalWindowCommandProvider>().Create().Execute(); }
    WindowsController& Windows() { return Services().Resolve<WindowsController>(); }
    /// From back to front.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& view : Root().Find("viewsRoot")->Children()) {
            if (view->IsActiveSelf()) names.push_back(view->name);
        }
        return names;
    }

    WindowCatalog* catalog;
};

TEST_F(WindowsTest, TheFourCommandsWorkAnUntrimmedStack) {
    Finish(Hide());
    Finish(HideModal());
    Finish(Show<Home>());
    Finish(Show<Atlas>());
    Finish(Show<Home>());
    EXPECT_EQ(Windows().OpenedWindows().size(), 3u);
    EXPECT_EQ(Root().Find("viewsRoot")->Children().size(), 2u);

    Task<> opening = ShowModal<Prize>();
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));
    EXPECT_FALSE(Windows().TryGet<Prize>()->View().interactable);
    opening = {};  // The caller going away does not stop the window.
    driver.Wait(0.3);
    EXPECT_TRUE(Windows().TryGet<Prize>()->View().interactable);

    Task<> closing = HideModal();
    EXPECT_THAT(Shown(), ElementsAre("home", "prize"));
    Finish(std::move(closing));
    EXPECT_THAT(Shown(), ElementsAre("home"));
    EXPECT_TRUE(Windows().TryGet<Home>()->View().interactable);

    Finish(Hide());
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
}

TEST_F(WindowsTest, AShowAndAHideThatOverlapEndAsTheLaterSays) {
    Finish(ShowModal<Prize>());
    const Task<> closing = HideModal();
    Finish(ShowModal<Prize>());
    EXPECT_THAT(Shown(), ElementsAre("prize"));

    const Task<> opening = ShowModal<Notice>();
    Finish(HideModal());
    driver.Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("prize"));
    EXPECT_FALSE(Windows().TryGet<Notice>()->View().interactable);
}

TEST_F(WindowsTest, AWindowClosesItselfOnceWhateverLiesOverIt) {
    Finish(Show<Home>());
    Finish(ShowModal<Prize>());
    Finish(ShowModal<Notice>());
    Finish(Windows().TryGet<Prize>()->Close());
    Finish(Windows().TryGet<Prize>()->Close());
    EXPECT_THAT(Shown(), ElementsAre("home", "notice"));
    EXPECT_TRUE(Windows().IsOnTop<Notice>());
    Finish(HideModal());

    Finish(Show<Atlas>());
    Finish(ShowModal<Notice>());
    Finish(Windows().TryGet<Atlas>()->CloseAndShowPrevious());
    EXPECT_THAT(Shown(), ElementsAre("home", "notice"));
    EXPECT_FALSE(Windows().IsOpen<Atlas>());
    Finish(HideModal());

    // A screen that stands on the stack twice takes only its upper entry away, and the way back stays.
    Finish(Show<Atlas>());
    Finish(Show<Home>());
    Finish(Show<Atlas>());
    Finish(Windows().TryGet<Atlas>()->CloseAndShowPrevious());
    EXPECT_THAT(Shown(), ElementsAre("home"));
    Finish(Hide());
    EXPECT_THAT(Shown(), ElementsAre("atlas"));
    EXPECT_EQ(Windows().OpenedWindows().size(), 2u);
}

TEST_F(WindowsTest, MistakesInTheRegistryAreNamed) {
    catalog->Add<Home>("atlas");
    std::erase_if(Services().Resolve<WindowsViewContainer>().appViews, [](auto& view) { return view.key == "prize"; });
    Finish(Show<Home>());
    EXPECT_THAT([&] { Finish(ShowModal<Prize>()); }, FailsWith("PrizeView"));
    EXPECT_THAT(Shown(), ElementsAre("home"));
    EXPECT_EQ(Windows().OpenedWindows().size(), 1u);

    Finish(Services().Resolve<HudController>().ShowWidget<WidgetController<AbsentView>>(true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Windows container already has view with type : "),
                                          HasSubstr("Windows container does not contain view with type : "),
                                          HasSubstr("Hud does not contain widget with type : ")));
}

TEST_F(WindowsTest, WidgetsComeAndGoWithOrWithoutAnimation) {
    auto& show = Services().Resolve<ShowWidgetCommandProvider>();
    auto& hide = Services().Resolve<HideWidgetCommandProvider>();
    EXPECT_FALSE(driver.Sees("MeterView"));
    Finish(show.Create(true).Execute<Meter>());

    Task<> hiding = hide.Create(true).Execute<Meter>();
    EXPECT_TRUE(driver.Sees("MeterView"));
    Finish(std::move(hiding));
    EXPECT_FALSE(driver.Sees("MeterView"));

    EXPECT_TRUE(show.Create(false).Execute<Meter>().IsDone());
    EXPECT_TRUE(driver.Sees("MeterView/frame"));
    hiding = hide.Create(true).Execute<Meter>();
    Finish(show.Create(false).Execute<Meter>());
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("MeterView/frame"));

    EXPECT_TRUE(hide.Create(false).Execute<Meter>().IsDone());
    EXPECT_FALSE(driver.Sees("MeterView"));
}

}  // namespace

}  // namespace tests
