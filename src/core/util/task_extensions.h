#pragma once

#include "core/fwd.h"
#include "engine/async/cancellation.h"
#include "engine/tween/tween.h"

namespace core {

/// The token for waits that nothing narrower ends. It is never cancelled; such a wait ends with its owner.
struct CancellationRoot {
    static CancellationToken Token() { return {}; }
};

struct TaskExtensions {
    /// Calls back if the task ran to completion. The returned task completes either way; an error goes to `log`.
    static Task<> ContinueWithCurrentContext(Task<> task, std::function<void()> callback, Log* log = nullptr);
};

struct ButtonAsyncExtension {
    /// True at the button's next click. Throws `Cancelled` if the token is cancelled first.
    static Task<bool> Clicked(Button* button, CancellationToken token = {}, bool needInteractable = false);
};

/// A cancelled token kills the tween and makes the wait throw `Cancelled`.
struct TweenAwaitExtensions {
    /// Until the tween completes or is killed.
    static Task<Tween> Wait(Tween tween, CancellationToken token = {});
    /// Until it has played this long, over all loops, or has ended sooner.
    static Task<Tween> WaitForTime(Scheduler* scheduler, Tween tween, float time, CancellationToken token = {});
};

}  // namespace core
