/*
 * Works out what a tween shows at a given time. `PlayTo` splits the time into a loop and a
 * position within it, and `Show` applies the eased value and plays the steps, which recurse
 * through `PlayTo`. `End` is separate, and the caller decides when to call it.
 */
#include "engine/tween/tween_state.h"

namespace engine {

float TweenState::TotalTime() const {
    return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : duration * loops;
}

bool TweenState::PlayTo(float time) {
    position = time;
    // No duration means finished at once, which also avoids dividing by zero.
    const bool finished = time >= TotalTime() || duration <= 0;
    // At exactly 2 s, two loops of 1 s would divide to loop 2; the last is 1.
    const int reached = finished ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    if (reached != loop && loopType == LoopType::Restart) {
        // Going from 0.95 to 1.02 of a 1 s loop first shows 1, so the last steps complete before
        // the rewind.
        Show(duration);
        RewindSteps();
    }
    loop = reached;

    const float within = finished ? duration : time - duration * loop;
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - within : within);
    if (active && onUpdate) onUpdate();
    return finished;
}

void TweenState::Show(float time) {
    // Runs once, so later loops keep the same start value.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) {
        const float t = duration > 0 ? time / duration : 1;
        apply(curve ? curve->Evaluate(t) : Eased(ease, t));
    }
    // A step's callback may end this sequence or add steps, hence the check and the index.
    for (std::size_t i = 0; active && i < steps.size(); ++i) {
        TweenState& step = *steps[i].tween;
        if (!step.active || !step.target) continue;
        const float stepTime = time >= duration ? step.TotalTime() : time - steps[i].start;
        if (stepTime < step.TotalTime()) step.passed = false;  // On the way back of a yoyo.
        // Before its start a step is left alone, unless a yoyo has to bring it back to 0 first.
        if (step.passed || (stepTime < 0 && step.position == 0)) continue;
        step.passed = step.PlayTo(std::max(stepTime, 0.f));
        if (step.passed && step.onComplete) step.onComplete();
    }
}

void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->passed = false;
        step.tween->position = 0;
        step.tween->loop = 0;
        step.tween->RewindSteps();
    }
}

void TweenState::End(bool completed) {
    // Cleared first, so a callback that kills this tween again does nothing.
    if (!std::exchange(active, false)) return;
    // Callbacks often hold the tween itself; letting go of them breaks that circle.
    const auto complete = std::exchange(onComplete, nullptr);
    const auto kill = std::exchange(onKill, nullptr);
    if (target && completed && complete) complete();
    if (target && kill) kill();
}

}  // namespace engine
