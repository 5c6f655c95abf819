#pragma once

#include "engine/async/when.h"

namespace engine {

/// Tells a wait that it is no longer wanted. Most code needs none, since dropping a task cancels it; a token is for
/// a waiter that must carry on afterwards. A default token is never cancelled.
class CancellationToken {
public:
    Task<> WhenCancelled() const { return requested.Wait(); }

private:
    friend class CancellationSource;
    Completion<> requested;
};

class CancellationSource {
public:
    CancellationToken Token() const { return token; }
    void Cancel() { token.requested.Set(); }

private:
    CancellationToken token;
};

/// Waits for the task, unless the token is cancelled first: then cancels it and throws `Cancelled`.
inline Task<> WithCancellation(Task<> task, CancellationToken token) {
    if (co_await WhenAny(token.WhenCancelled(), std::move(task)) == 0) throw Cancelled();
}

}  // namespace engine
