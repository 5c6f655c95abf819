#pragma once

#include "engine/async/completion.h"
#include "shop/fwd.h"

namespace shop {

/// Tells the one who opened a popup that it has closed. One wait is held at a time: a new one replaces it, and a
/// close with nobody waiting does nothing. Dropping the waiting task ends the wait.
class CloseSignal {
public:
    Task<> WaitForClosed() {
        pending = Completion<>();
        return pending->Wait();
    }
    void Close() {
        if (pending) std::exchange(pending, std::nullopt)->Set();
    }

private:
    std::optional<Completion<>> pending;
};

}  // namespace shop
