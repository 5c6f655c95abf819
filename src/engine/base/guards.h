#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Runs an action on every way out of a scope: return, exception or the cancellation of a task.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

/// Lets one flow in at a time: `const auto claim = busy.TryEnter(); if (!claim) co_return;`
class BusyFlag {
public:
    /// True if it got in. The flag is set for as long as the claim lives.
    using Claim = std::shared_ptr<const void>;

    [[nodiscard]] Claim TryEnter() {
        if (IsBusy()) return nullptr;
        Claim claim = std::make_shared<char>();
        holder = claim;
        return claim;
    }
    bool IsBusy() const { return !holder.expired(); }

private:
    std::weak_ptr<const void> holder;
};

}  // namespace engine
