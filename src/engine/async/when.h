#pragma once

#include <vector>

#include "engine/async/completion.h"
#include "engine/base/event.h"

namespace engine {

/// Ends when all have ended, then throws the first error, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends as the first of them does, with its index, and cancels the others.
Task<int> WhenAny(std::vector<Task<>> tasks);

namespace detail {

template <class... Tasks>
std::vector<Task<>> ListOf(Tasks... tasks) {
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    return list;
}

template <class... Args>
Task<> NextRaise(const Event<Args...>* event) {
    const Completion<> raised;
    const Subscription subscription = event->Subscribe([raised](const auto&...) { raised.Set(); });
    co_await raised.Wait();
}

}  // namespace detail

/// Arguments are evaluated left to right by the compilers we accept, so the tasks start in the order written.
template <class... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    return WhenAll(detail::ListOf(std::move(first), std::move(rest)...));
}

template <class... Tasks>
Task<int> WhenAny(Task<> first, Tasks... rest) {
    return WhenAny(detail::ListOf(std::move(first), std::move(rest)...));
}

/// Ends the next time the event is raised.
template <class... Args>
Task<> WhenRaised(const Event<Args...>& event) {
    return detail::NextRaise(&event);
}

}  // namespace engine
