#pragma once

#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/base/ordered_map.h"

namespace battle {

/// What one kind of unit is: its strike, hit points and pace. A row of the units' settings.
struct PlayableEntityConfig {
    static constexpr float SEARCH_RADIUS = 15;
    /// Radians a second.
    static constexpr float ROTATION_SPEED = 10;
    static constexpr float ATTACK_VALID_DOT = 0.9f;
    static constexpr float ATTACK_DISTANCE_VALID_VALUE = 0.05f;
    static constexpr float SPAWN_DISTANCE_VALID_VALUE = 0.15f;
    static constexpr float MOVEMENT_DISTANCE_VALID_VALUE = 0.2f;

    /// Handed to the sounds and the animator: "ant", "tarantula", ...
    std::string typeID;
    SuperNumber damageValue;
    SuperNumber healthValue;
    float attackSpeed = 1;
    float movementSpeed = 3;

    void Describe(Archive& archive);
};

/// Every kind's config, by unit key. One for the arena, from "settings/battle/units".
struct PlayableEntityConfigs {
    OrderedMap<std::string, PlayableEntityConfig> units;

    void Describe(Archive& archive);
    /// Fails for a key that it lacks.
    const PlayableEntityConfig& Get(const std::string& key) const;
};

/// A unit's current strike, hit points and pace, and those its config gave it. Made afresh for every life.
class PlayableEntityStats {
public:
    PlayableEntityStats() = default;
    explicit PlayableEntityStats(const PlayableEntityConfig& config)
        : damage(config.damageValue),
          health(config.healthValue),
          attackSpeed(config.attackSpeed),
          speed(config.movementSpeed),
          originDamage(config.damageValue),
          originHealth(config.healthValue),
          originAttackSpeed(config.attackSpeed),
          originSpeed(config.movementSpeed) {}

    SuperNumber Damage() const { return damage; }
    SuperNumber Health() const { return health; }
    float AttackSpeed() const { return attackSpeed; }
    float MovementSpeed() const { return speed; }
    SuperNumber DefaultDamage() const { return originDamage; }
    SuperNumber DefaultHealth() const { return originHealth; }
    float DefaultAttackSpeed() const { return originAttackSpeed; }
    float DefaultMovementSpeed() const { return originSpeed; }

    void SetDamage(SuperNumber value) { damage = value; }
    void SetHealth(SuperNumber value) { health = value; }
    void SetAttackSpeed(float value) { attackSpeed = value; }
    void SetSpeed(float value) { speed = value; }

private:
    SuperNumber damage;
    SuperNumber health;
    float attackSpeed = 1;
    float speed = 0;
    SuperNumber originDamage;
    SuperNumber originHealth;
    float originAttackSpeed = 1;
    float originSpeed = 0;
};

}  // namespace battle
