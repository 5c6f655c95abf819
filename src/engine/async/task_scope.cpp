/*
 * Runs each task inside a supervising coroutine that logs its error, marks its entry ended and
 * resumes whoever waits on the handle. The scope owns the entries and handles refer to them
 * weakly, so a handle may outlive both task and scope.
 */
#include "engine/async/task_scope.h"

#include "engine/base/failure.h"

namespace engine {

void TaskHandle::Entry::Cancel() {
    // Set before the task is dropped: guards that run meanwhile see it as ended, and a second
    // cancel through the handle does nothing.
    ended = true;
    task = {};
    // Cancelling happens in destructors, which are no place to run other people's code.
    scheduler->nextFrame.TakeFrom(waiters);
}

bool TaskHandle::IsRunning() const {
    const auto running = entry.lock();
    return running && !running->ended;
}

void TaskHandle::Cancel() {
    if (const auto running = entry.lock(); running && !running->ended) running->Cancel();
}

Task<> TaskHandle::Wait() const {
    return IsRunning() ? WaitFor(&entry.lock()->waiters) : Task<>();
}

Task<> TaskHandle::WaitFor(WaitList* waiters) {
    co_await waiters->Wait();
}

TaskHandle TaskScope::Run(Task<> task) {
    if (GetScheduler().IsStopped()) return {};
    // Subscribes on the first run, since the scheduler may be attached after construction.
    if (!stopping) stopping = scheduler->stopping.Subscribe([this] { CancelAll(); });
    // Ended entries stay in the list until the next run clears them out.
    std::erase_if(entries, [](const auto& entry) { return entry->ended; });

    const auto entry = entries.emplace_back(std::make_shared<TaskHandle::Entry>());
    entry->scheduler = scheduler;
    // The task runs to its first wait inside this call and may even end here. It gets the entry
    // weakly, because the entry owns the task and a strong pointer would keep both alive in a
    // circle.
    entry->task = Supervise(std::move(task), entry, &scheduler->log);
    TaskHandle handle;
    handle.entry = entry;
    return handle;
}

Task<> TaskScope::Supervise(Task<> task, std::weak_ptr<TaskHandle::Entry> entry, Log* log) {
    try {
        co_await std::move(task);
    } catch (const Cancelled&) {
        // Asked for by whoever held the token.
    } catch (const std::exception& error) {
        log->Error("{}", error.what());
    }
    // The lock also keeps the entry, and so its wait list, alive if a resumed waiter destroys the
    // scope.
    if (const auto finished = entry.lock()) {
        finished->ended = true;
        finished->waiters.ResumeAll();
    }
}

void TaskScope::CancelAll() {
    // The list is emptied first, so guards that call back into the scope cannot change what is
    // being looped over.
    for (const auto& entry : std::exchange(entries, {})) entry->Cancel();
}

Scheduler& TaskScope::GetScheduler() const {
    if (!scheduler) Fail("This TaskScope was never attached to the scheduler");
    return *scheduler;
}

}  // namespace engine
