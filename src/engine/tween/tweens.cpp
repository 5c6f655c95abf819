/*
 * Owns the list of playing tweens: `Start` appends to it, and `Advance` moves each one on by the
 * frame's time and removes the finished ones.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_state.h"

namespace engine {

Tween Tweens::Start(const Tracked& target, float seconds, std::function<Setter()> begin) {
    const auto tween = playing.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = std::max(0.f, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

void Tweens::Kill(const Tracked& target, bool complete) {
    // Callbacks may start tweens and so grow the list; the index stays valid, and the new ones are
    // left out.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (playing[i]->target == &target && !playing[i]->inSequence) Tween(playing[i]).Kill(complete);
    }
}

void Tweens::Advance(const Time& time) {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // A copy, since a callback that grows the list would invalidate a reference into it.
        const auto tween = playing[i];
        if (tween->inSequence) continue;
        const float step = tween->unscaled ? time.unscaledDelta : time.delta;
        bool played = false;
        log.Guarded([&] {
            if (tween->active && tween->target && tween->PlayTo(tween->position + step)) tween->End(true);
            played = true;
        });
        // A tween whose step was cut short by an exception is retired rather than retried.
        if (!played || !tween->target) tween->active = false;
        // Waiters resume here and not inside `Kill`, whose caller does not expect other people's code to run.
        if (!tween->active) tween->ended.Set();
    }
    // One killed after its turn stays until the next frame, when its waiters are resumed.
    std::erase_if(playing, [](const auto& tween) { return tween->inSequence || tween->ended.IsDone(); });
}

}  // namespace engine
