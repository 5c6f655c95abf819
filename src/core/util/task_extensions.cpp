/*
 * Turns task completions, button clicks and tweens into things a coroutine can await. Both tween
 * waits go through `WaitOrKill`, which ends the tween together with a cancelled wait.
 */
#include "core/util/task_extensions.h"

#include "engine/async/scheduler.h"
#include "engine/ui/controls/button.h"

namespace core {

namespace {

Task<Tween> WaitOrKill(Task<> wait, Tween tween, CancellationToken token) {
    try {
        co_await WithCancellation(std::move(wait), token);
    } catch (const Cancelled&) {
        // The kill callback is taken off first, so that a cancelled wait does not run it.
        tween.OnKill(nullptr).Kill();
        throw;
    }
    co_return tween;
}

}  // namespace

Task<> TaskExtensions::ContinueWithCurrentContext(Task<> task, std::function<void()> callback, Log* log) {
    try {
        co_await std::move(task);
    } catch (const Cancelled&) {
        // A cancelled task skips the callback and leaves nothing in the log.
        co_return;
    } catch (const std::exception& error) {
        if (log) log->Error("{}", error.what());
        co_return;
    }
    // Outside the try, so an exception from the callback is not logged as a failure of the task.
    callback();
}

Task<bool> ButtonAsyncExtension::Clicked(Button* button, CancellationToken token, bool needInteractable) {
    if (needInteractable) button->interactable = true;
    co_await WithCancellation(WhenRaised(button->OnClick), token);
    co_return true;
}

Task<Tween> TweenAwaitExtensions::Wait(Tween tween, CancellationToken token) {
    return WaitOrKill(tween.Wait(), tween, token);
}

Task<Tween> TweenAwaitExtensions::WaitForTime(Scheduler* scheduler, Tween tween, float time, CancellationToken token) {
    if (!tween.IsActive()) co_return tween;
    // A tween killed after 1 second never reaches a `time` of 2, so its end must also finish the
    // wait.
    Task<> reached = scheduler->WaitUntil([=] { return !tween.IsActive() || tween.Elapsed() >= time; });
    co_return co_await WaitOrKill(std::move(reached), tween, token);
}

}  // namespace core
