/*
 * Checks tasks, cancellation, completions and events by the order in which things happen. Work
 * writes its start, finish and unwinding into a string, the driver moves the game's time on, and
 * the tests compare the string. An entry that is missing tells as much as one that is there: "~a"
 * without "a!" means the task was cut short.
 */
#include "engine/async/cancellation.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {
protected:
    /// Notes "a" when it starts, "a!" when its time is up and "~a" however it ends.
    Task<> Work(std::string name, double seconds, bool fails = false) {
        // Runs when the coroutine's frame is unwound, so cancelling leaves its mark without the
        // code below being reached.
        const ScopeExit guard([&] { notes += "~" + name + " "; });
        notes += name + " ";
        co_await tasks.Delay(seconds);
        if (fails) Fail("{} failed", name);
        notes += name + "! ";
    }
    static Task<> Await(Task<> inner) { co_await std::move(inner); }

    std::string notes;
    // Declared after the notes and so destroyed before them: tasks still running then can write
    // their last entry.
    TaskScope tasks{Game().scheduler};
};

TEST_F(TaskTest, CancellingUnwindsEverythingAwaitedAndReleasesWaiters) {
    TaskHandle handle = tasks.Run(Await(Work("a", 1)));
    const Task<> waiter = handle.Wait();
    driver.Wait(0.5);
    handle.Cancel();
    // Goes past the moment at which "a!" would have come, to show that the delay is really gone.
    driver.Wait(1);
    EXPECT_EQ(notes, "a ~a ");
    EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnScope) {
    auto scope = std::make_unique<TaskScope>(Game().scheduler);
    // What the task needs is passed as parameters, which are copied into its frame. Captures would
    // live in the lambda, which is gone once this statement ends.
    scope->Run([](std::unique_ptr<TaskScope>* own, Scheduler* scheduler, std::string* notes) -> Task<> {
        co_await scheduler->NextFrame();
        // Destroys the scope that runs this very task. The code goes on to its next co_await and
        // ends there.
        own->reset();
        *notes += "goes on to its next wait";
        co_await scheduler->NextFrame();
        *notes += " and beyond";
    }(&scope, &Game().scheduler, &notes));
    driver.Wait(0.1);
    EXPECT_EQ(notes, "goes on to its next wait");
}

TEST_F(TaskTest, TheFirstCancelsTheRestAndAllWaitsBeforeItThrows) {
    Task<int> first = WhenAny(Work("a", 2), Work("b", 1));
    driver.Wait(3);
    // "b" is done after 1 second and wins; the result is its index, counted from 0. "a" is then
    // unwound without "a!".
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(std::exchange(notes, {}), "a b b! ~b ~a ");

    tasks.Run(WhenAll(Work("c", 1, true), Work("d", 2)));
    driver.Wait(1.5);
    // "c" failed at 1 second, but "d" runs until 2, so at 1.5 nothing is reported yet.
    EXPECT_THAT(TakeErrors(), ElementsAre());
    driver.Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("c failed")));
}

TEST_F(TaskTest, ATokenEndsAWaitWithoutAnError) {
    CancellationSource source;
    Task<> wait = WithCancellation(Work("a", 1), source.Token());
    tasks.Run(WithCancellation(Work("b", 1), source.Token()));
    source.Cancel();
    EXPECT_THROW(wait.Result(), Cancelled);
    // Both unwind within Cancel, in the order they were started, with no time passing.
    EXPECT_EQ(notes, "a b ~a ~b ");
}

TEST_F(TaskTest, OnlyUnscaledDelaysEndWhileTimeIsPaused) {
    Game().time.scale = 0;
    const Task<> scaled = tasks.Delay(1);
    const Task<> unscaled = tasks.DelayUnscaled(1);
    // 0.95 seconds is just short of the delay, and 0.1 more takes it past.
    driver.Wait(0.95);
    EXPECT_FALSE(unscaled.IsDone());
    driver.Wait(0.1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
}

TEST_F(TaskTest, ACompletionKeepsItsFirstResultForEveryWaiter) {
    const Completion<int> result;
    Task<int> early = result.Wait();
    (void)result.Wait();  // A waiter that gives up.
    result.Set(7);
    // Ignored: the waiter from before and the one that comes later both get 7.
    result.Set(8);
    EXPECT_EQ(early.Result(), 7);
    EXPECT_EQ(result.Wait().Result(), 7);
}

TEST(Event, HandlersMayChangeOrDestroyItDuringACall) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription second, added;
    // Drops its own subscription while it runs, yet still uses its captures afterwards, so the
    // handler must outlive the call.
    Subscription first = event->Subscribe([&] {
        first.Reset();
        second.Reset();
        added = event->Subscribe([&] {
            event.reset();
            calls += "4";
        });
        calls += "1";
    });
    second = event->Subscribe([&] { calls += "2"; });
    const Subscription third = event->Subscribe([&] { calls += "3"; });
    (*event)();
    (*event)();
    // The first call gives "1" and "3": the second handler was dropped before its turn, and the
    // added one waits for the next call. The second call gives "3" and "4", the latter after the
    // event is destroyed.
    EXPECT_EQ(calls, "1334");
    EXPECT_FALSE(third);
}

}  // namespace
}  // namespace tests
