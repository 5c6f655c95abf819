#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/curve.h"

namespace engine {

/// One property of one node over time.
struct AnimationTrack {
    /// Positions are offsets from where the node stood, scales are factors, rotations are added degrees.
    enum class Property { X, Y, Z, Scale, ScaleX, ScaleY, ScaleZ, RotationX, RotationY, RotationZ, Alpha };

    /// Below the animator's node; empty for that node itself.
    std::string node;
    Property property = Property::Scale;
    Curve keys;

    void Describe(Archive& archive);
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    float value = 0;

    void Describe(Archive& archive);
};

struct AnimationClip {
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void Describe(Archive& archive);
};

struct AnimationState {
    std::string clip;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speedParameter;
    /// The state that follows when the clip ends; with none it holds its last pose.
    std::string next;

    void Describe(Archive& archive);
};

struct AnimationCondition {
    enum class Test { Trigger, True, False, Greater, Less, Equals };

    std::string parameter;
    Test is = Test::Trigger;
    float value = 0;

    void Describe(Archive& archive);
};

struct AnimationTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::vector<AnimationCondition> when;

    void Describe(Archive& archive);
};

/// The clips, states and transitions of an `Animator`: a shared asset. Every clip is also a state of its own name, and
/// a trigger that no transition mentions plays the state of its name, so simple sets list clips only.
struct AnimationSet {
    OrderedMap<std::string, AnimationClip> clips;
    OrderedMap<std::string, AnimationState> states;
    std::vector<AnimationTransition> transitions;
    /// The state it is in whenever it is enabled; empty for none.
    std::string initial;

    void Describe(Archive& archive);
};

}  // namespace engine
