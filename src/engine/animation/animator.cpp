/*
 * Plays the clips of an animation set on a tree of nodes, steered by parameters and triggers.
 * Loading records the rest pose of the nodes that tracks name, and enabling subscribes Advance to
 * the animate phase. Advance lets TakeTransition change the state first, then moves the time,
 * raises the events it passed and poses the nodes relative to their rest pose. Event handlers may
 * call Play or disable the animator midway, so the counter `plays` tells the calls still running
 * that their state is gone.
 */
#include "engine/animation/animator.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

void Animator::Describe(Archive& archive) {
    archive.Field("set", setKey);
    archive.Field("speed", speed);
    archive.Field("unscaled", unscaled);
}

void Animator::OnLoad() {
    set = GetEngine().assets.Get<AnimationSet>(setKey);
    for (const auto& [clipName, each] : set->clips) {
        for (const AnimationTrack& track : each.tracks) {
            Node* target = track.node.empty() ? &GetNode() : Find(track.node);
            // Pose falls back to Graphic where a node has no CanvasGroup, so the same lookup is
            // made at load. It precedes the check for known nodes because a node first met through
            // a position track may have an alpha track too.
            if (track.property == AnimationTrack::Property::Alpha && !target->TryGet<CanvasGroup>()) {
                target->Get<Graphic>();
            }
            if (std::any_of(posed.begin(), posed.end(), [&](const Posed& known) { return known.name == track.node; })) {
                continue;
            }
            // Taken once per node name and before this animator first poses it, since track values
            // are applied on top of this pose.
            const RectTransform* rect = target->TryRect();
            const Vec3 position = rect ? Vec3(rect->anchoredPosition, 0) : target->LocalPosition();
            posed.push_back({track.node, target, position, target->LocalRotation(), target->LocalScale()});
        }
    }
}

void Animator::OnEnable() {
    animating = GetEngine().phases.animate.Subscribe([this] { GetEngine().log.Guarded([this] { Advance(); }); });
    // A state that is already playing is kept. OnDisable clears it, so enabling again starts from
    // the initial state.
    if (!state) Play(set->initial);
}

void Animator::OnDisable() {
    animating.Reset();
    triggers.clear();
    stateName = {};
    state = nullptr;
    clip = nullptr;
    // Lets RaiseEvents notice a handler that disabled the animator; otherwise Advance would go on
    // with a null clip.
    ++plays;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    for (const auto& [candidate, description] : set->states) {
        if (candidate != name) continue;
        stateName = candidate;
        state = &description;
        clip = &set->clips.At(state->clip);
        time = Clamp01(normalizedTime) * clip->length;
        // Events up to the starting time count as raised: started at 0.5 in a clip of length 2,
        // `time` is 1 and an event at 1 is skipped. Started at 0, the -1 leaves an event at 0 for
        // the next Advance.
        raisedUntil = time > 0 ? time : -1;
        holding = false;
        ++plays;
        Pose();
    }
}

// A name that no transition tests is taken for a state and played at once. Otherwise it waits for
// TakeTransition, listed only once because an earlier entry is erased first.
void Animator::SetTrigger(const std::string& name) {
    for (const AnimationTransition& transition : set->transitions) {
        for (const AnimationCondition& condition : transition.when) {
            if (condition.parameter != name) continue;
            ResetTrigger(name);
            return triggers.push_back(name);
        }
    }
    Play(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers, name);
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = parameters.Find(name);
    return value ? *value : 0;
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const AnimationClip* found = set->clips.Find(name);
    return found ? std::optional(found->length) : std::nullopt;
}

bool Animator::Holds(const AnimationCondition& condition) const {
    using Test = AnimationCondition::Test;
    switch (condition.is) {
        case Test::Trigger:
            return std::find(triggers.begin(), triggers.end(), condition.parameter) != triggers.end();
        case Test::True:
            return GetFloat(condition.parameter) != 0;
        case Test::False:
            return GetFloat(condition.parameter) == 0;
        case Test::Greater:
            return GetFloat(condition.parameter) > condition.value;
        case Test::Less:
            return GetFloat(condition.parameter) < condition.value;
        case Test::Equals:
            return GetFloat(condition.parameter) == condition.value;
    }
    return false;
}

// Takes the first transition in the set's order whose conditions all hold, passing over one that
// leads back to the current state without using up a trigger. An empty `from` fits any state.
void Animator::TakeTransition() {
    for (const AnimationTransition& transition : set->transitions) {
        if (!transition.from.empty() && transition.from != stateName) continue;
        const auto& when = transition.when;
        if (!std::all_of(when.begin(), when.end(), [&](const auto& condition) { return Holds(condition); })) continue;

        // Only a trigger restarts the state it is in: a condition that stays true would do so every frame.
        const std::size_t triggersBefore = triggers.size();
        for (const AnimationCondition& condition : when) ResetTrigger(condition.parameter);
        if (transition.to != stateName || triggers.size() != triggersBefore) return Play(transition.to);
    }
}

bool Animator::RaiseEvents(float until) {
    // Stored before the handlers run, so that it cannot overwrite the value set by a Play inside
    // one of them.
    const float after = std::exchange(raisedUntil, until);
    const unsigned play = plays;
    for (const AnimationEvent& event : clip->events) {
        if (event.time > after && event.time <= until) OnEvent(event.name, event.value);
        if (plays != play) return false;
    }
    return true;
}

void Animator::Advance() {
    TakeTransition();
    if (!clip || holding) return;

    const Time& clock = GetEngine().time;
    const float rate = speed * state->speed * (state->speedParameter.empty() ? 1 : GetFloat(state->speedParameter));
    const float reached = time + std::max(0.f, rate * (unscaled ? clock.unscaledDelta : clock.delta));
    time = std::min(reached, clip->length);
    if (!RaiseEvents(time)) return;
    // From 0.9 in a looping clip of length 1, a step of 0.25 reaches 1.15: events up to 1 were
    // raised above, `time` wraps to 0.15, and the -1 makes those from 0 to 0.15 due.
    if (reached >= clip->length && clip->loop) {
        time = Repeat(reached, clip->length);
        raisedUntil = -1;
        if (!RaiseEvents(time)) return;
    }
    Pose();

    // Must be set before Play, which clears it when it finds the next state. If `next` names no
    // state, the clip stays on its last pose.
    holding = reached >= clip->length && !clip->loop;
    if (holding) Play(state->next);
}

void Animator::Pose() {
    for (const Posed& target : posed) Pose(target);
}

// Writes only what the clip has tracks for; the rest stays as an earlier clip left it. The
// comparisons rely on the order of Property: X to Z, Scale, ScaleX to ScaleZ, RotationX to
// RotationZ, then alpha.
void Animator::Pose(const Posed& target) {
    using Property = AnimationTrack::Property;
    std::optional<Vec3> offset, factor, degrees;
    const auto component = [](std::optional<Vec3>& vector, float rest, Property property, Property first) -> float& {
        if (!vector) vector = Vec3(rest);
        return (*vector)[static_cast<int>(property) - static_cast<int>(first)];
    };

    for (const AnimationTrack& track : clip->tracks) {
        if (track.node != target.name) continue;
        const float value = track.keys.Evaluate(time);
        if (track.property <= Property::Z) {
            component(offset, 0, track.property, Property::X) = value;
        } else if (track.property == Property::Scale) {
            // Replaces all three axes, so track order counts: Scale 2 and then ScaleX 3 gives (3,
            // 2, 2), the reverse (2, 2, 2).
            factor = Vec3(value);
        } else if (track.property <= Property::ScaleZ) {
            component(factor, 1, track.property, Property::ScaleX) = value;
        } else if (track.property <= Property::RotationZ) {
            component(degrees, 0, track.property, Property::RotationX) = value;
        } else if (auto* group = target.node->TryGet<CanvasGroup>()) {
            group->alpha = value;
        } else {
            target.node->Get<Graphic>().color.a = value;
        }
    }

    RectTransform* rect = target.node->TryRect();
    if (offset && rect) rect->anchoredPosition = Vec2(target.position + *offset);
    if (offset && !rect) target.node->SetLocalPosition(target.position + *offset);
    if (factor) target.node->SetLocalScale(target.scale * *factor);
    if (degrees) target.node->SetLocalRotation(target.rotation * Euler(*degrees));
}

}  // namespace engine
