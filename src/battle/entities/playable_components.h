/*
 * Defines the exchangeable health and attack parts of a unit and the blow that passes between
 * them. Each part has an interface, a default version tied to one unit, and an empty version that
 * does nothing. The factories give a new default object to its owner but lend the empty one by
 * reference.
 */
#pragma once

#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/base/event.h"
#include "engine/math/math.h"

namespace battle {

/// One blow.
struct DamageData {
    // The one field that DefaultPlayableHealth reads; Mass and AttackFromPosition travel with the
    // blow for others to use.
    SuperNumber Damage;
    float Mass = 1;
    Vec3 AttackFromPosition;

    static DamageData ConstructData(SuperNumber damage, float mass, Vec3 fromPosition) {
        return {damage, mass, fromPosition};
    }
};

/// Which implementation a unit's template asks for.
enum class AttackTypes { Empty = -1, Default = 0 };
enum class HealthTypes { Empty = -1, Default = 0 };

/// A unit's hit points.
class IPlayableHealth {
public:
    virtual ~IPlayableHealth() = default;
    virtual bool IsAlive() const = 0;
    virtual SuperNumber TotalHP() const = 0;
    virtual SuperNumber CurrentHP() const = 0;
    // The default version ignores blows once the unit is dead, so ApplyDamage does not announce
    // the same death twice.
    virtual void ApplyDamage(const DamageData& damageData) = 0;
    // Takes the total from the unit's current stats again. Current hit points are refilled if
    // restoreActive is true and stay as they are if it is false.
    virtual void RefreshHealth(bool restoreActive) = 0;
    virtual void Die() = 0;
};

/// A unit's strikes, paced by its attack clip.
class IPlayableAttack {
public:
    virtual ~IPlayableAttack() = default;
    // Begins a strike and returns at once; the damage follows when the clip reports its bite.
    virtual void Attack(IPlayableHealth& targetPlayableHealth) = 0;
    // Drops the running strike without dealing its damage and makes the unit ready for a new one.
    virtual void Reset() = 0;
};

class DefaultPlayableHealth final : public IPlayableHealth {
public:
    explicit DefaultPlayableHealth(PlayableEntity& entity);

    // Tests the current hit points and not a flag, so setting them to zero is what makes a unit
    // dead.
    bool IsAlive() const override { return currentHP > zero; }
    SuperNumber TotalHP() const override { return totalHP; }
    SuperNumber CurrentHP() const override { return currentHP; }
    void ApplyDamage(const DamageData& damageData) override;
    void RefreshHealth(bool restoreActive) override;
    void Die() override;

private:
    // A reference to the owning unit, which must outlive this object.
    PlayableEntity& entity;
    // A default SuperNumber, kept as the value that hit points are compared with and reset to.
    SuperNumber zero;
    SuperNumber totalHP;
    SuperNumber currentHP;
};

/// Always alive, with no hit points; hears nothing.
class EmptyPlayableHealth final : public IPlayableHealth {
public:
    bool IsAlive() const override { return true; }
    SuperNumber TotalHP() const override { return {}; }
    SuperNumber CurrentHP() const override { return {}; }
    void ApplyDamage(const DamageData&) override {}
    void RefreshHealth(bool) override {}
    void Die() override {}
};

/// Starts the attack clip and deals the damage at the bite that the clip reports.
class DefaultPlayableAttack final : public IPlayableAttack {
public:
    explicit DefaultPlayableAttack(PlayableEntity& entity) : entity(entity) {}

    void Attack(IPlayableHealth& targetPlayableHealth) override;
    void Reset() override;

private:
    void OnAttackComplete(float modifier);

    PlayableEntity& entity;
    IPlayableHealth* playableHealth = nullptr;
    // Held for one strike and released by Reset, so a late report from the clip finds no listener.
    Subscription listening;
    bool isAttacking = false;
};

// Accepts a target but starts no clip, so no damage ever follows.
class EmptyPlayableAttack final : public IPlayableAttack {
public:
    void Attack(IPlayableHealth&) override {}
    void Reset() override {}
};

struct PlayableAttackFactory {
    static std::unique_ptr<IPlayableAttack> CreateDefaultAttack(PlayableEntity& entity) {
        return std::make_unique<DefaultPlayableAttack>(entity);
    }
    // Returns one shared object that callers must not delete, whereas CreateDefaultAttack gives
    // ownership to the caller.
    static IPlayableAttack& EmptyAttack();
};

struct PlayableHealthFactory {
    static std::unique_ptr<IPlayableHealth> CreateDefaultHealth(PlayableEntity& entity) {
        return std::make_unique<DefaultPlayableHealth>(entity);
    }
    static IPlayableHealth& EmptyHealth();
};

}  // namespace battle
