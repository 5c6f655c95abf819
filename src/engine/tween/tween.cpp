/*
 * Implements the reference side of a tween: setters change the shared `TweenState` in place and
 * return the same reference, so calls can be chained. Changes pass through `With`, which ignores
 * an empty, ended or orphaned tween. Sequences are built by giving each step a start time and
 * growing the duration to cover it.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    // `TweenState::Show` prefers a curve to `ease` whenever one is set.
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // Zero loops count as one, and any negative count as endless.
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onKill = std::move(callback); });
}

Tween Tween::Insert(float time, const Tween& step) const {
    if (!step.IsActive()) return *this;
    // Its infinite total time would make the sequence's duration infinite too.
    if (step.state->loops == Forever) Fail("An endless tween cannot be a step of a sequence");
    return With([&](TweenState& sequence) {
        // `Tweens::Advance` now skips the step and drops it from its list; the sequence keeps it
        // alive.
        step.state->inSequence = true;
        sequence.steps.push_back({time, step.state});
        // The total is read now, so set a step's loops before adding it. Two loops of 0.3 s
        // inserted at 0.5 reach to 1.1.
        sequence.duration = std::max(sequence.duration, time + step.state->TotalTime());
    });
}

Tween Tween::Append(const Tween& step) const {
    // The start is fixed before `Join` extends the duration: after steps of 0.3 s and 0.2 s,
    // another `Join` starts at 0.3.
    return With([](TweenState& sequence) { sequence.lastAppended = sequence.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return IsActive() ? Insert(state->lastAppended, step) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) {
        sequence.lastAppended = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    if (!IsActive()) return *this;
    // With no duration the step finishes as soon as it is played, which fires its callback once a
    // pass.
    const auto step = std::make_shared<TweenState>();
    step->target = state->target;
    step->onComplete = std::move(callback);
    return Append(Tween(step));
}

bool Tween::IsActive() const {
    return state && state->active && state->target;
}

float Tween::Elapsed() const {
    return state ? std::max(state->position, 0.f) : 0;
}

float Tween::Duration() const {
    return state ? state->duration : 0;
}

void Tween::Kill(bool complete) const {
    if (!IsActive()) return;
    const auto tween = state;  // A callback may assign to this very reference.
    // An endless tween has no end to jump to, so it is just stopped.
    complete = complete && tween->loops != Forever;
    if (complete) tween->PlayTo(tween->TotalTime());
    tween->End(complete);
}

Task<> Tween::Wait() const {
    return IsActive() ? state->ended.Wait() : Task<>();
}

}  // namespace engine
