#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/async/wait_list.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace engine {

/// Resumes the tasks that wait for time to pass, once a frame after the updates. One for each engine.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log) : time(time), log(log) {}

    WaitList::Waiter NextFrame() { return nextFrame.Wait(); }
    /// Always waits for at least one frame.
    Task<> Delay(double seconds);
    /// Goes on while game time is paused.
    Task<> DelayUnscaled(double seconds);
    /// Checks now, then once a frame.
    Task<> WaitUntil(std::function<bool()> condition);

    void BeginFrame() { thisFrame.TakeFrom(nextFrame); }
    void RunDueTasks() { thisFrame.ResumeAll(); }
    /// Cancels the tasks of every scope while all that their guards touch is still alive. None starts afterwards.
    void Stop();
    bool IsStopped() const { return stopped; }

private:
    friend class TaskHandle;
    friend class TaskScope;

    Task<> WaitFor(const double* clock, double seconds);

    const Time& time;
    Log& log;
    WaitList thisFrame;
    WaitList nextFrame;
    Event<> stopping;
    bool stopped = false;
};

}  // namespace engine
