/*
 * Describes animation data to an archive field by field, under the names used in the asset, and
 * rejects sets that do not hold together. AnimationSet::Describe first takes in all its parts,
 * then fills in the states that clips imply, and only then checks the names, so that later lookups
 * by name find their target.
 */
#include "engine/animation/animation_set.h"

#include "engine/assets/archive.h"

namespace engine {

void AnimationTrack::Describe(Archive& archive) {
    archive.Field("node", node);
    archive.Field("property", property);
    archive.Field("keys", keys);
}

void AnimationEvent::Describe(Archive& archive) {
    archive.Field("time", time);
    archive.Field("name", name);
    archive.Field("value", value);
}

void AnimationClip::Describe(Archive& archive) {
    archive.Field("length", length);
    archive.Field("loop", loop);
    archive.Field("tracks", tracks);
    archive.Field("events", events);
    // Zero and negative lengths are both rejected.
    if (length <= 0) archive.Reject("a clip needs a length");
}

void AnimationState::Describe(Archive& archive) {
    archive.Field("clip", clip);
    archive.Field("speed", speed);
    archive.Field("speedParameter", speedParameter);
    archive.Field("next", next);
}

void AnimationCondition::Describe(Archive& archive) {
    archive.Field("parameter", parameter);
    archive.Field("is", is);
    archive.Field("value", value);
}

void AnimationTransition::Describe(Archive& archive) {
    archive.Field("from", from);
    archive.Field("to", to);
    archive.Field("when", when);
}

void AnimationSet::Describe(Archive& archive) {
    archive.Field("clips", clips);
    archive.Field("states", states);
    archive.Field("transitions", transitions);
    archive.Field("initial", initial);

    for (const auto& [name, clip] : clips) {
        // Looking up a missing state creates it: a clip "walk" without a state gets a state "walk"
        // that plays it. A state that already names another clip is left alone.
        if (states[name].clip.empty()) states[name].clip = name;
    }
    const auto check = [&](const std::string& state) {
        // An empty name passes, as it means that none is given.
        if (!state.empty() && !states.Contains(state)) archive.Reject("there is no state \"" + state + "\"");
    };
    check(initial);
    for (const auto& [name, state] : states) {
        // A state that names no clip, and shares its name with none, is rejected here too.
        if (!clips.Contains(state.clip)) archive.Reject("there is no clip \"" + state.clip + "\"");
        check(state.next);
    }
    for (const AnimationTransition& transition : transitions) {
        check(transition.from);
        check(transition.to);
    }
}

}  // namespace engine
