/*
 * Turns a unit's movement, strikes and death into animator parameters, sounds and haptics. Each
 * activity clears the flags of the others, so that repeated calls start the walk and death sounds
 * only once. Clip events come back through OnClipEvent and leave as onAttack and onDie. Construct
 * must have run before the first strike, death or moving step, since these use the controllers
 * unchecked.
 */
#include "battle/entities/playable_entity_animator.h"

#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "core/shared_enums.h"
#include "engine/animation/animator.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"

namespace battle {

namespace {

const std::string NormalizedSpeed = "NormalizedSpeed";
const std::string AttackNumber = "AttackNumber";
const std::string AttackSpeed = "AttackSpeed";
const std::string Attack = "Attack";
const std::string DeathNumber = "DeathNumber";
const std::string Die = "Death";

}  // namespace

void AnimationChanceWeights::Describe(Archive& archive) {
    archive.Field("weight", weight);
}

void PlayableEntityAnimator::Describe(Archive& archive) {
    archive.Field("speedModifier", speedModifier);
    archive.Field("attacks", attacks);
    archive.Field("death", death);
    archive.Field("isBoss", isBoss);
}

void PlayableEntityAnimator::OnLoad() {
    animator = &GetNode().Get<engine::Animator>();
    subscriptions +=
        animator->OnEvent.Subscribe([this](const std::string& name, float value) { OnClipEvent(name, value); });
}

void PlayableEntityAnimator::Construct(VibrationController& vibration, GameAudioController& audio) {
    vibrationController = &vibration;
    audioController = &audio;
}

void PlayableEntityAnimator::OnClipEvent(const std::string& name, float value) {
    if (name == "AttackComplete") onAttack(value);
    if (name == "DieComplete") onDie();
}

void PlayableEntityAnimator::MoveAnimation(Vec3 relVelocity, const std::string& typeId) {
    const Vec3 planar(relVelocity.x, 0, relVelocity.z);
    const float scale = GetNode().WorldScale().x * speedModifier;
    // Speed is divided by size, so a larger model gets a lower value: velocity (3, 1, 4) at world
    // scale 2 and modifier 1.25 gives 5 / 2.5 = 2. A scale of zero or below gives 0.
    animator->SetFloat(NormalizedSpeed, scale > 0 ? glm::length(planar) / scale : 0);
    isAttack = false;
    isDead = false;
    const float squared = glm::dot(planar, planar);
    // The bound is a squared speed, so walking begins at 0.1 units a second.
    if (squared < 0.01f && isMoving) {
        isMoving = false;
        StopWalkSound();
    } else if (squared >= 0.01f && !isMoving) {
        isMoving = true;
        soundID = audioController->PlayActivitySound(typeId, Activities::walk, isBoss, true);
    }
}

void PlayableEntityAnimator::AttackAnimation(float attackSpeed, const std::string& typeId) {
    const int index = GetRandomIndex(attacks, GetEngine().random.Value());
    animator->SetFloat(AttackSpeed, attackSpeed);
    animator->SetInteger(AttackNumber, index);
    animator->SetTrigger(Attack);
    vibrationController->PlayVibration(isBoss ? HapticType::LightImpact : HapticType::Success, true);
    isMoving = false;
    isDead = false;
    // After an earlier strike the walk sound is already off: only MoveAnimation starts it, and
    // that clears isAttack.
    if (!isAttack) {
        isAttack = true;
        StopWalkSound();
    }
    audioController->PlayActivitySound(typeId, Activities::attack, isBoss, false);
}

void PlayableEntityAnimator::DieAnimation(const std::string& typeId) {
    const int index = GetRandomIndex(death, GetEngine().random.Value());
    animator->SetInteger(DeathNumber, index);
    animator->SetTrigger(Die);
    isMoving = false;
    isAttack = false;
    if (isDead) return;
    isDead = true;
    StopWalkSound();
    audioController->PlayActivitySound(typeId, Activities::die, isBoss, false);
}

void PlayableEntityAnimator::StopSounds() {
    isMoving = false;
    StopWalkSound();
}

void PlayableEntityAnimator::StopWalkSound() {
    // -1 marks that no walk sound is held, which makes repeated stops harmless.
    if (soundID < 0) return;
    audioController->StopActivitySound(soundID);
    soundID = -1;
}

// Weights are thresholds, not shares: with 0.3 and 1, a draw of 0.2 gives 0 and 0.5 gives 1. They
// must rise down the list, or a later entry can't be picked.
int PlayableEntityAnimator::GetRandomIndex(const std::vector<AnimationChanceWeights>& weights, float draw) {
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (weights[i].weight > draw) return i;
    }
    return 0;
}

}  // namespace battle
