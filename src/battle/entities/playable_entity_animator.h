#pragma once

#include "battle/fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace battle {

/// One entry of a pick table of clips: picked when a draw falls below its weight and below no earlier one.
struct AnimationChanceWeights {
    float weight = 1;

    void Describe(Archive& archive);
};

/// Plays a unit's clips, sounds and haptics, and reports the moment of each bite. On the node of the unit's model,
/// below the unit.
class PlayableEntityAnimator : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(VibrationController& vibration, GameAudioController& audio);

    /// With the agent's velocity in the unit's own frame.
    void MoveAnimation(Vec3 relVelocity, const std::string& typeId);
    void AttackAnimation(float attackSpeed, const std::string& typeId);
    void DieAnimation(const std::string& typeId);
    /// Ends the walk sound, as a unit does when it returns to its pool.
    void StopSounds();

    /// The index of the first weight above a draw from [0, 1]; 0 when there is none.
    static int GetRandomIndex(const std::vector<AnimationChanceWeights>& weights, float draw);

    /// With the strike's modifier, at the bite.
    Event<float> onAttack;
    Event<> onDie;

protected:
    void OnLoad() override;

private:
    void StopWalkSound();
    void OnClipEvent(const std::string& name, float value);

    engine::Animator* animator = nullptr;
    VibrationController* vibrationController = nullptr;
    GameAudioController* audioController = nullptr;
    int soundID = -1;
    bool isMoving = false;
    bool isAttack = false;
    bool isDead = false;
    float speedModifier = 1;
    std::vector<AnimationChanceWeights> attacks;
    std::vector<AnimationChanceWeights> death;
    bool isBoss = false;
};

}  // namespace battle
