/*
 * Carries a blow from one unit to another. Attack starts the clip and listens to the animator, the
 * clip's report leads to OnAttackComplete, and that calls ApplyDamage on the target's health. Both
 * sides announce their part through their own unit's events.
 */
#include "battle/entities/playable_components.h"

#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_entity_animator.h"

namespace battle {

// Copies the health from the unit's stats, so the stats must be ready before this object is made.
DefaultPlayableHealth::DefaultPlayableHealth(PlayableEntity& entity)
    : entity(entity), totalHP(entity.Stats().Health()), currentHP(entity.Stats().Health()) {}

void DefaultPlayableHealth::ApplyDamage(const DamageData& damageData) {
    if (!IsAlive()) return;
    // Limits the blow to what is left, so listeners hear the health really lost: 30 damage against
    // 12 hit points reports 12, leaves 0 and calls Die.
    const SuperNumber received = damageData.Damage > currentHP ? currentHP : damageData.Damage;
    currentHP -= received;
    entity.PlayableEntityEventsObservable().FireEntityReceiveDamage(received);
    if (currentHP <= zero) Die();
}

void DefaultPlayableHealth::RefreshHealth(bool restoreActive) {
    totalHP = entity.Stats().Health();
    if (restoreActive) currentHP = totalHP;
}

void DefaultPlayableHealth::Die() {
    currentHP = zero;
    entity.PlayableEntityEventsObservable().FireEntityKill();
}

void DefaultPlayableAttack::Attack(IPlayableHealth& targetPlayableHealth) {
    // A call during a running strike is ignored, so the strike keeps its first target.
    if (isAttacking) return;
    Reset();
    playableHealth = &targetPlayableHealth;
    listening = entity.Animator().onAttack.Subscribe([this](float modifier) { OnAttackComplete(modifier); });
    entity.Animator().AttackAnimation(entity.Stats().AttackSpeed(), entity.Config().typeID);
    isAttacking = true;
}

void DefaultPlayableAttack::OnAttackComplete(float modifier) {
    if (!isAttacking || !playableHealth) return;
    // The clip's modifier scales the damage, so 10 with a modifier of 0.5 deals 5 before the limit
    // below.
    SuperNumber damage = entity.Stats().Damage() * SuperNumber(modifier);
    if (damage > playableHealth->CurrentHP()) damage = playableHealth->CurrentHP();
    entity.PlayableEntityEventsObservable().FireEntityAttack(damage);
    playableHealth->ApplyDamage(DamageData::ConstructData(damage, 1, entity.WorldPosition()));
    Reset();
}

void DefaultPlayableAttack::Reset() {
    isAttacking = false;
    playableHealth = nullptr;
    listening.Reset();
}

IPlayableAttack& PlayableAttackFactory::EmptyAttack() {
    static EmptyPlayableAttack empty;  // Stateless, so one serves every engine.
    return empty;
}

IPlayableHealth& PlayableHealthFactory::EmptyHealth() {
    static EmptyPlayableHealth empty;
    return empty;
}

}  // namespace battle
