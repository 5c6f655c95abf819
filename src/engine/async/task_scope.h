#pragma once

#include <memory>
#include <vector>

#include "engine/async/scheduler.h"

namespace engine {

/// Refers to a task that a `TaskScope` owns. An empty handle stands for a task that has ended.
class TaskHandle {
public:
    bool IsRunning() const;
    void Cancel();
    /// Ends when the task does, or a frame after it is cancelled. Cancelling this wait leaves the task running.
    Task<> Wait() const;

private:
    friend class TaskScope;

    struct Entry {
        Task<> task;
        Scheduler* scheduler = nullptr;
        WaitList waiters;
        bool ended = false;

        void Cancel();
    };

    static Task<> WaitFor(WaitList* waiters);

    std::weak_ptr<Entry> entry;
};

/// Owns the tasks that nobody awaits: logs their exceptions, and cancels them when it dies. Components and window
/// controllers have one. A plain class declares its own as its last member, so that the tasks go first.
class TaskScope {
public:
    /// For an owner that is constructed before it is injected; `Attach` must follow.
    TaskScope() = default;
    explicit TaskScope(Scheduler& scheduler) : scheduler(&scheduler) {}
    TaskScope(TaskScope&&) = delete;
    ~TaskScope() { CancelAll(); }

    void Attach(Scheduler& to) { scheduler = &to; }

    TaskHandle Run(Task<> task);
    template <class T>
    TaskHandle Run(Task<T> task) {
        return Run([](Task<T> inner) -> Task<> { co_await std::move(inner); }(std::move(task)));
    }
    void CancelAll();

    WaitList::Waiter NextFrame() const { return GetScheduler().NextFrame(); }
    Task<> Delay(double seconds) const { return GetScheduler().Delay(seconds); }
    Task<> DelayUnscaled(double seconds) const { return GetScheduler().DelayUnscaled(seconds); }
    Task<> WaitUntil(std::function<bool()> condition) const { return GetScheduler().WaitUntil(std::move(condition)); }
    Scheduler& GetScheduler() const;

private:
    static Task<> Supervise(Task<> task, std::weak_ptr<TaskHandle::Entry> entry, Log* log);

    Scheduler* scheduler = nullptr;
    Subscription stopping;
    std::vector<std::shared_ptr<TaskHandle::Entry>> entries;
};

}  // namespace engine
