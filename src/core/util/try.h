/*
 * Makes the outcome of an operation a value, so that callers branch on it instead of catching. The
 * left side of `Either` holds the success and the right side the error. `Run` and `RunAsync` pass
 * whatever the action throws to `Error::FromException`, which keeps both the message and the
 * exception.
 */
#pragma once

#include <exception>
#include <string>

#include "core/fwd.h"
#include "core/util/either.h"
#include "engine/async/task.h"

namespace core {

/// Why an operation failed.
struct Error {
    static Error FromKnownError(std::string message) { return {std::move(message), nullptr}; }
    // Rethrowing is how the message is reached, as the pointer alone does not give access to it.
    // The pointer must not be null.
    static Error FromException(std::exception_ptr exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            return {error.what(), exception};
        } catch (...) {
            return {"Unknown error", exception};
        }
    }

    std::string Message;
    /// Null for an error that no exception caused.
    std::exception_ptr Exception;
};

/// The result of an operation that can fail.
template <class T>
class Try : public Either<T, Error> {
public:
    using Either<T, core::Error>::Either;

    static Try FromSuccess(T result) { return Try(std::move(result)); }
    static Try FromError(core::Error error) { return Try(std::move(error)); }
    static Try FromKnownError(std::string message) { return Try(core::Error::FromKnownError(std::move(message))); }
    static Try FromException(std::exception_ptr exception) { return Try(core::Error::FromException(exception)); }

    /// These two turn every exception into an error result.
    static Try Run(const std::function<T()>& action) {
        try {
            return FromSuccess(action());
        } catch (...) {
            return FromException(std::current_exception());
        }
    }
    // The action is taken by value, so that the coroutine owns it for as long as it is suspended.
    static Task<Try> RunAsync(std::function<Task<T>()> action) {
        try {
            // Awaited inside the try, so failures after a suspension are caught too. That includes
            // `Cancelled`, which becomes an error result and does not travel on to the caller.
            co_return FromSuccess(co_await action());
        } catch (...) {
            co_return FromException(std::current_exception());
        }
    }

    bool IsSuccess() const { return this->IsLeft(); }
    // A default `T` after a failure, so ask `IsSuccess` first.
    const T& Result() const { return this->Left(); }
    // Inside this class the method's name hides the struct's, which is why the type is written
    // `core::Error`.
    const core::Error& Error() const { return this->Right(); }

    // Wraps the base's handler to return a `Try`, so that `OnError` can follow in the chain.
    const Try& OnSuccess(const std::function<void(const T&)>& action) const {
        this->OnLeft(action);
        return *this;
    }
    const Try& OnError(const std::function<void(const core::Error&)>& action) const {
        this->OnRight(action);
        return *this;
    }
    const Try& OnAny(const std::function<void()>& action) const {
        Either<T, core::Error>::OnAny(action);
        return *this;
    }
    /// The error is null for a success.
    const Try& OnAny(const std::function<void(const T&, const core::Error*)>& action) const {
        if (action) action(Result(), IsSuccess() ? nullptr : &Error());
        return *this;
    }
};

}  // namespace core
