/*
 * Builds delays and conditions from single-frame waits, checking the chosen clock or the condition
 * again each time the task resumes.
 */
#include "engine/async/scheduler.h"

namespace engine {

Task<> Scheduler::Delay(double seconds) {
    return WaitFor(&time.now, seconds);
}

Task<> Scheduler::DelayUnscaled(double seconds) {
    return WaitFor(&time.unscaledNow, seconds);
}

Task<> Scheduler::WaitFor(const double* clock, double seconds) {
    constexpr double Rounding = 1e-5;  // Frame times are floats: five frames of 0.02 must make 0.1.
    const double due = *clock + seconds - Rounding;
    do {
        co_await NextFrame();
    } while (*clock < due);
}

Task<> Scheduler::WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void Scheduler::Stop() {
    // Set before the event, so that a guard that calls `TaskScope::Run` while tasks are being
    // cancelled starts nothing.
    stopped = true;
    stopping();
}

}  // namespace engine
