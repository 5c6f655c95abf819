#pragma once

#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/base/event.h"

namespace battle {

/// What a unit tells its army's bookkeeping: strikes dealt, damage taken, death and outside changes of its stats. A
/// new one for each configuration of a unit, so that an earlier army's listeners never hear a later life.
class PlayableEntityEvents {
public:
    explicit PlayableEntityEvents(PlayableEntity& entity) : entity(&entity) {}

    Event<PlayableEntity&> EntityDieEvent;
    Event<PlayableEntity&, SuperNumber> EntityAttackEvent;
    Event<PlayableEntity&, SuperNumber> EntityReceiveDamageEvent;
    Event<> EntityHealthUpdateEvent;
    Event<> EntityAttackUpdateEvent;

    void FireEntityKill() { EntityDieEvent(*entity); }
    void FireEntityAttack(SuperNumber attackDamage) { EntityAttackEvent(*entity, attackDamage); }
    void FireEntityReceiveDamage(SuperNumber receiveDamage) { EntityReceiveDamageEvent(*entity, receiveDamage); }
    void FireEntityAttackUpdate() { EntityAttackUpdateEvent(); }
    void FireEntityHealthUpdate() { EntityHealthUpdateEvent(); }
    void ClearListeners() {
        EntityDieEvent.Clear();
        EntityAttackEvent.Clear();
        EntityReceiveDamageEvent.Clear();
        EntityHealthUpdateEvent.Clear();
        EntityAttackUpdateEvent.Clear();
    }

private:
    PlayableEntity* entity;
};

}  // namespace battle
