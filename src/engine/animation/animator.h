#pragma once

#include <optional>

#include "engine/animation/animation_set.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays an `AnimationSet` on its node: moves the nodes that the clips name and raises the clips' events, whether or
/// not anything is drawn. A model that bends its own mesh reads `CurrentClip` and `NormalizedTime`.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::string setKey) : setKey(std::move(setKey)) {}

    void Describe(Archive& archive) override;

    /// Starts the state from its beginning, now. An unknown state is ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    /// A trigger stays set until a transition takes it or the animator is disabled.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    void SetBool(const std::string& name, bool value) { parameters[name] = value ? 1 : 0; }
    void SetInteger(const std::string& name, int value) { parameters[name] = static_cast<float>(value); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(std::string_view name) const;

    std::optional<float> ClipLength(std::string_view clip) const;
    /// Both are empty while it is in no state.
    std::string_view CurrentState() const { return stateName; }
    std::string_view CurrentClip() const { return state ? std::string_view(state->clip) : std::string_view(); }
    /// How far the clip is, from 0 to 1.
    float NormalizedTime() const { return clip ? time / clip->length : 0; }

    float speed = 1;
    bool unscaled = false;
    /// A clip's event, with its name and value.
    Event<const std::string&, float> OnEvent;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A node that some track moves, and how it stood before.
    struct Posed {
        std::string name;
        Node* node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Advance();
    void TakeTransition();
    bool Holds(const AnimationCondition& condition) const;
    /// False if a handler left the state.
    bool RaiseEvents(float until);
    void Pose();
    void Pose(const Posed& target);

    std::string setKey;
    std::shared_ptr<AnimationSet> set;
    std::vector<Posed> posed;
    OrderedMap<std::string, float> parameters;
    std::vector<std::string> triggers;
    Subscription animating;

    std::string_view stateName;
    const AnimationState* state = nullptr;
    const AnimationClip* clip = nullptr;
    float time = 0;
    /// Events up to this time have been raised; negative at the clip's start.
    float raisedUntil = -1;
    unsigned plays = 0;
    bool holding = false;
};

}  // namespace engine
