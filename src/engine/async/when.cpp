/*
 * Combines tasks that have already started: one function awaits them all in turn, the other races
 * them through a shared completion.
 */
#include "engine/async/when.h"

namespace engine {

namespace {

Task<> Report(Task<> task, int index, Completion<int> first) {
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    // Only the first result counts, so after an error the `Set` below does nothing.
    if (error) first.SetError(error);
    first.Set(index);
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr error;
    for (Task<>& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            // Keeps the error of the earliest task in the list, not the earliest in time, and goes
            // on waiting for the rest.
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const Completion<int> first;
    // Owns the reporting tasks; when this coroutine ends, destroying the list cancels the losers.
    std::vector<Task<>> racing;
    for (Task<>& task : tasks) racing.push_back(Report(std::move(task), static_cast<int>(racing.size()), first));
    co_return co_await first.Wait();
}

}  // namespace engine
