#pragma once

#include <memory>
#include <variant>

#include "engine/async/task.h"
#include "engine/async/wait_list.h"

namespace engine {

/// A result that someone will supply later. Copies share it; any number of tasks can wait for it. Only the first
/// `Set` or `SetError` counts, and it resumes the waiters before it returns.
template <class T = void>
class Completion {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    bool IsDone() const { return state->value || state->error; }

    void Set(Stored value = {}) const {
        if (IsDone()) return;
        state->value.emplace(std::move(value));
        Resume();
    }
    void SetError(std::exception_ptr error) const {
        if (IsDone()) return;
        state->error = std::move(error);
        Resume();
    }

    Task<T> Wait() const { return WaitFor(state); }

    /// Copies are equal: they share one result.
    bool operator==(const Completion&) const = default;

private:
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
        WaitList waiters;
    };

    void Resume() const { std::shared_ptr(state)->waiters.ResumeAll(); }

    static Task<T> WaitFor(std::shared_ptr<State> state) {
        if (!state->value && !state->error) co_await state->waiters.Wait();
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
