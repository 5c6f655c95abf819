/*
 * Checks the small helpers that the game code leans on: results that carry errors, date and
 * enumeration arithmetic, waiting for clicks, tweens and animations, and node handling. The plain
 * TEST cases need no engine, while the UtilitiesTest ones run on a driver that moves time. The
 * waiting helpers share one pattern: start a task, let time pass or cancel, then ask whether the
 * task is done. The last test joins several library components in one scene and follows them past
 * its unloading.
 */
#include "core/flow/scene_components.h"
#include "core/flow/tick_events_broadcaster.h"
#include "core/profile/profile_records.h"
#include "core/saves/save_controllers.h"
#include "core/shared_enums.h"
#include "core/util/extensions.h"
#include "core/util/task_extensions.h"
#include "core/util/try.h"
#include "engine/animation/animator.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using UtilitiesTest = EngineTest;

// Fails after it has been suspended, so the error arises inside the running task and not in the
// call that starts it.
Task<int> FailWhenDone(Completion<> done) {
    co_await done.Wait();
    Fail("no crumbs");
}

TEST(Try, TurnsExceptionsIntoErrorsAndCallsTheMatchingSide) {
    std::string calls;
    const auto report = [&](const Try<int>& result) {
        // Each result adds its value or its message and then a mark, so 7 gives "7." and a failure
        // gives "no sugar!". A side called wrongly or twice would change the string.
        result.OnSuccess([&](int value) { calls += std::to_string(value); })
            .OnError([&](const Error& error) { calls += error.Message; })
            .OnAny([&](int, const Error* error) { calls += error ? "!" : "."; });
    };
    report(Try<int>::Run([] { return 7; }));
    report(Try<int>::Run([]() -> int { Fail("no sugar"); }));

    const Completion<> done;
    // The lambda copies done, and the Set below still wakes the task, because copies of a
    // Completion share their state.
    auto later = Try<int>::RunAsync([=] { return FailWhenDone(done); });
    done.Set();
    const Try<int> failed = later.Result();
    report(failed);
    // A result made from an existing error reports just like the one that first caught it, hence
    // the second "no crumbs!".
    report(Try<int>::FromError(failed.Error()));
    EXPECT_EQ(calls, "7.no sugar!no crumbs!no crumbs!");
    EXPECT_TRUE(failed.Error().Exception);
}

TEST(Extensions, EnumerationsWrapAndSpansDropWholeDays) {
    EXPECT_EQ(EnumExtension::Next(AntSkin::Default), AntSkin::AntWithWings);
    EXPECT_EQ(EnumExtension::Next(AntSkin::Gold), AntSkin::Default);
    // A value that is not in the enumeration goes to the first one instead of failing.
    EXPECT_EQ(EnumExtension::Next(static_cast<AntSkin>(99)), AntSkin::Default);
    EXPECT_EQ(DateTimeExtensions::ToHhMmSs(3661), "01:01:01");
    // 90000 seconds are 25 hours: the sign and the whole day are dropped and one hour stays.
    EXPECT_EQ(DateTimeExtensions::ToHhMmSs(-90000), "01:00:00");
    // 59.9 seconds count as 59, since the fraction is cut off and not rounded.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTimeExtensions::FromUnixTime(59).AddSeconds(0.9)), 59);
    // Past 2038, and a span of more than a 32-bit count of seconds.
    const DateTime later = *DateTime::Parse("2040-01-01T00:00:00Z");
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(later), 2208988800);
    EXPECT_EQ(DateTimeExtensions::FromUnixTime(2208988800), later);
    // 2^40 seconds are 12725829 days and 2176 seconds, which is 36 minutes and 16 seconds.
    EXPECT_EQ(DateTimeExtensions::ToHhMmSs(std::int64_t{1} << 40), "00:36:16");
    // The magnitude of this value, 2^63, does not fit a signed 64-bit number, so plain negation
    // would overflow. The expected time is that of 2^63 - 1, which is 55807 seconds past its whole
    // days.
    EXPECT_EQ(DateTimeExtensions::ToHhMmSs(std::numeric_limits<std::int64_t>::min()), "15:30:07");
}

TEST(Extensions, OneMomentReadInTwoTimeZonesIsOneTime) {
    const DateTime utc = *DateTime::Parse("2026-03-29T01:30:00Z");
    EXPECT_EQ(utc.ToLocal(3600), utc);
    EXPECT_EQ(utc.ToLocal(7200) - utc.ToLocal(3600), 0);
    // The left side reads 03:30:00 and the right side 20:30:01 on the day before, but the right is
    // one second later as a moment, and that is what counts.
    EXPECT_LT(utc.ToLocal(7200), utc.AddSeconds(1).ToLocal(-18000));
    EXPECT_EQ(*DateTime::Parse("2026-03-29T03:30:00+02:00"), utc);
    // A reading with no offset is taken as UTC.
    EXPECT_EQ(*DateTime::Parse("2026-03-29T01:30:00"), utc);
}

TEST_F(UtilitiesTest, AClickCanBeAwaitedOrCancelled) {
    auto& button = Build(R"({"Canvas": {}, "Button": {"interactable": false}})").Get<Button>();
    CancellationSource source;
    auto cancelled = ButtonAsyncExtension::Clicked(&button, source.Token(), true);
    bool continued = false;
    Task<> continuation = TaskExtensions::ContinueWithCurrentContext(
        WithCancellation(Game().scheduler.Delay(9), source.Token()), [&] { continued = true; });
    // Both tasks end inside this call, without a step of the driver. The click wait also takes its
    // handler off the button, and the continuation ends quietly without running its callback.
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_FALSE(button.OnClick.HasHandlers());
    EXPECT_TRUE(continuation.IsDone() && !continued);

    auto clicked = ButtonAsyncExtension::Clicked(&button, CancellationRoot::Token());
    driver.Tap("Button");
    EXPECT_TRUE(clicked.IsDone() && clicked.Result());
}

TEST_F(UtilitiesTest, TweenWaitsEndWithTheirTweenAndKillItWhenCancelled) {
    Node& node = Root().CreateChild("mover");
    const Tween killed = tween::Scale(node, 2, 5);
    // Three waits on one tween of 5 seconds: to its end, for 0.5 and for 4. After one second just
    // the 0.5 wait is over. Killing the tween must end the other two, or their callers would hang.
    auto whole = TweenAwaitExtensions::Wait(killed);
    auto early = TweenAwaitExtensions::WaitForTime(&Game().scheduler, killed, 0.5f);
    auto late = TweenAwaitExtensions::WaitForTime(&Game().scheduler, killed, 4);
    driver.Wait(1);
    EXPECT_TRUE(early.IsDone() && !late.IsDone() && !whole.IsDone());
    killed.Kill();
    driver.Step();
    EXPECT_TRUE(late.IsDone() && whole.IsDone());

    CancellationSource source;
    // Cancelling the wait has to stop the tween without calling OnKill, which would fail the test
    // here.
    const Tween unwanted = tween::Scale(node, 3, 5).OnKill([] { ADD_FAILURE(); });
    auto cancelled = TweenAwaitExtensions::Wait(unwanted, source.Token());
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_FALSE(unwanted.IsActive());
}

TEST_F(UtilitiesTest, AnAnimationIsAwaitedForItsLengthTimesItsSpeed) {
    auto& animator = Build(R"({"name": "box", "use": "ui/kit/popup", "Animator": {"speed": 4}})").Get<Animator>();
    const Task<> playing = SceneObjectExtensions::PlayAwaitable(&animator, "show");
    // The clip plays at speed 4, and the wait ends between 0.9 and 1.1 seconds. Multiplied by the
    // speed, that fits a clip of about a quarter second; divided by it, the wait would be over
    // long before the first check.
    driver.Wait(0.9);
    EXPECT_FALSE(playing.IsDone());
    driver.Wait(0.2);
    EXPECT_TRUE(playing.IsDone());
    // The failure comes out of the task's Result and names both the clip and the node, which is
    // why the node is called box.
    EXPECT_THAT([&] { SceneObjectExtensions::PlayAwaitable(&animator, "jump").Result(); },
                FailsWith("Not found clip : jump in animator : box"));
}

TEST_F(UtilitiesTest, NodesAreFittedReparentedAndHidden) {
    Node& list = Build(R"({"use": "ui/kit/scroll", "Canvas": {}, "with": {"spacing": 0, "padding": 0},
        "children": [{"size": [0, 3000]}, {"name": "last", "size": [0, 100], "scale": 2}]})");
    Node& last = *list.Find("last");
    // 3000 for the child above plus half of the last one's own 100. Spacing and padding are set to
    // 0 to keep the sum simple, and the scale of 2 does not enter it.
    EXPECT_EQ(SceneObjectExtensions::FitIntoView(list.Get<ScrollView>(), last.GetRect()), Vec2(0, 3050));

    SceneObjectExtensions::SetParentWithResetPosition(last, list);
    // Equal matrices mean that the scale of 2 was reset along with the position.
    EXPECT_EQ(last.WorldMatrix(), list.WorldMatrix());
    ActivationExtensions::SetActive(list.Get<ScrollView>(), false);
    EXPECT_FALSE(last.IsActiveInHierarchy());
}

TEST_F(UtilitiesTest, LibraryPiecesFollowTheirScene) {
    struct Product {
        void Construct(DataContainer& given) { store = &given; }
        DataContainer* store = nullptr;
    };
    // Bound for the whole project and not for the room, so the product made below and the room's
    // components work on one container.
    Services().Bind<DataContainer>();
    // The keeper is persistent: it outlives the room, and the tap at the end of the test relies on
    // that.
    Game().assets.Provide("room.json", R"({"GameController": {}, "children": [
        {"name": "keeper", "PersistentObject": {}, "Canvas": {}, "Button": {}, "MenuCommands": {}}]})");
    Game().scenes.Define(
        {"Room", "room", {}, [](Container& container, Scene&) { container.Bind<TickEventsBroadcaster>(); }});
    Game().scenes.Load("Room", LoadMode::Additive);
    driver.Wait(0.1);

    std::string events;
    Subscriptions listening;
    auto& ticks = driver.Resolve<TickEventsBroadcaster>();
    listening += ticks.OnFixedTick.Subscribe([&] { events += "f"; });
    listening += ticks.OnTick.Subscribe([&] { events += "t"; });
    listening += ticks.OnLateTick.Subscribe([&] { events += "l"; });
    listening += ticks.OnDispose.Subscribe([&] { events += "d"; });
    // A frame exactly one fixed step long gives one fixed tick, then the tick, then the late tick.
    Game().Frame(Time::FixedStep);

    Services().Create<Factory<Product>>()->Create()->store->GetData<UserData>().Level = 12;
    Game().scenes.Unload("Room");
    driver.Step();
    // The d comes from unloading the room. No tick follows it, although another step has run.
    EXPECT_EQ(events, "ftld");
    // Nothing in the test asks for a save. The changed level must have reached the file by the
    // time the room is gone.
    EXPECT_THAT(driver.host.files.Read(data.path / "Saves/UserData.sav"), testing::HasSubstr("12"));

    driver.Tap("MenuCommands");
    EXPECT_TRUE(Game().IsQuitRequested());
}

}  // namespace

}  // namespace tests
