#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class Task;

/// Thrown at a wait that a `CancellationToken` ended. A `TaskScope` does not log it.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    /// A frame cannot be destroyed under its own feet. Cancelled while `running`, it is `abandoned` instead and
    /// destroys itself at its next wait.
    bool running = true;
    bool abandoned = false;

    template <class Awaiter>
    struct Wait {
        Awaiter awaiter;
        PromiseBase& promise;

        bool await_ready() { return !promise.abandoned && awaiter.await_ready(); }
        void await_suspend(std::coroutine_handle<> self) {
            if (promise.abandoned) return self.destroy();
            promise.running = false;
            awaiter.await_suspend(self);
        }
        auto await_resume() {
            promise.running = true;
            return awaiter.await_resume();
        }
    };

    struct Finish {
        PromiseBase& promise;

        bool await_ready() noexcept { return promise.abandoned; }
        // A plain call: symmetric transfer overflows the stack in debug and sanitizer builds.
        void await_suspend(std::coroutine_handle<>) noexcept {
            promise.running = false;
            if (const auto next = promise.continuation) next.resume();
        }
        void await_resume() noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { error = std::current_exception(); }
    template <class Awaiter>
    Wait<Awaiter> await_transform(Awaiter awaiter) {
        return {std::move(awaiter), *this};
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> result;

    Task<T> get_return_object();
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine. It starts at once and runs to its first wait. The `Task` owns it: await it, or hand it to a
/// `TaskScope`. Dropping it cancels it, with everything it is waiting for; its scope guards run.
///
/// Coroutines take their parameters by value, and coroutine lambdas capture nothing.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    /// A `Task<>` made this way is already complete.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        const Task old(std::exchange(frame, std::exchange(other.frame, {})));
        return *this;
    }
    ~Task() {
        if (!frame) return;
        if (frame.promise().running) {
            frame.promise().abandoned = true;
        } else {
            frame.destroy();
        }
    }

    bool IsDone() const { return !frame || (!frame.promise().running && frame.done()); }
    /// The result of a task that is done; throws what the task threw.
    T Result() {
        if constexpr (std::is_void_v<T>) {
            if (!frame) return;
        }
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        return frame.promise().Take();
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) { frame.promise().continuation = waiter; }
    T await_resume() { return Result(); }

private:
    std::coroutine_handle<promise_type> frame;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<void> detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}

}  // namespace engine
