#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// Refers to an animation of one value, or to a sequence of them. It plays whether or not this reference is kept, and
/// dies with its target. Everything is harmless on an empty reference or one whose tween has ended.
/// tween/animate.h starts the usual ones.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on while game time is paused.
    Tween SetUnscaled() const;
    /// Each replaces the callback set before.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called last, whether it completed or was killed; not if its target was destroyed.
    Tween OnKill(std::function<void()> callback) const;

    /// For sequences: a tween added to one no longer plays by itself. `Join` starts with the last one appended.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsActive() const;
    /// Seconds played, over all loops.
    float Elapsed() const;
    /// Of one loop.
    float Duration() const;
    /// Stops where it is, or jumps to its end and completes.
    void Kill(bool complete = false) const;
    /// Ends when the tween completes or is killed.
    Task<> Wait() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> state;
};

}  // namespace engine
