#pragma once

#include <optional>
#include <vector>

#include "engine/async/completion.h"
#include "engine/base/handle.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` refers to. Only the tween code itself looks inside.
struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// Plays to `time` seconds after its start. True when that is its end.
    bool PlayTo(float time);
    void End(bool completed);
    float TotalTime() const;

    Handle<const Tracked> target;
    /// Called when it starts to move, so that it starts from the value of that moment. Returns what sets the value.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    float lastAppended = 0;

    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool unscaled = false;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    Completion<> ended;

    float position = 0;
    int loop = 0;
    bool active = true;
    bool inSequence = false;
    /// As a step: it has reached its end in this loop of the sequence.
    bool passed = false;

private:
    void Show(float time);
    void RewindSteps();
};

}  // namespace engine
