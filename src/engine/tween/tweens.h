#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"

namespace engine {

/// Plays all tweens, once a frame. One for each engine. A target is a node or a component.
class Tweens {
public:
    using Setter = std::function<void(float)>;

    explicit Tweens(Log& log) : log(log) {}

    /// `begin` is called when the tween starts to move; what it returns is given the eased progress, from 0 to 1.
    Tween Start(const Tracked& target, float seconds, std::function<Setter()> begin);

    /// From whatever `get()` gives when it starts, to `end`.
    template <class T, class Get, class Set>
    Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
        return Start(target, seconds, [=]() -> Setter {
            return [=, from = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(from, end, t)); };
        });
    }
    /// The same for a field, which must belong to the target.
    template <class T>
    Tween To(const Tracked& target, T& field, std::type_identity_t<T> end, float seconds) {
        return To(target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
    }
    /// An empty sequence; fill it in the same frame.
    Tween Sequence(const Tracked& target) { return Start(target, 0, nullptr); }

    /// Kills the tweens of this very target, not those of its components or children.
    void Kill(const Tracked& target, bool complete = false);

    void Advance(const Time& time);
    /// Drops all without a callback.
    void Clear() { playing.clear(); }

private:
    Log& log;
    std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace engine
