#pragma once

#include "battle/fwd.h"
#include "engine/base/event.h"

namespace battle {

/// The battle's four moments, for every screen that follows it.
class IBattleMainEvents {
public:
    virtual ~IBattleMainEvents() = default;
    virtual const Event<>& BattleRestoreEvent() const = 0;
    virtual const Event<>& BattleStartEvent() const = 0;
    virtual const Event<>& BattleReviveEvent() const = 0;
    virtual const Event<bool>& BattleCompleteEvent() const = 0;
};

/// The same moments, for the controller that raises them.
class IBattleMainEventManager {
public:
    virtual ~IBattleMainEventManager() = default;
    virtual void FireBattleComplete(bool isWinner) = 0;
    virtual void FireBattleRevive() = 0;
    virtual void FireBattleRestore() = 0;
    virtual void FireBattleStart() = 0;
};

/// Raises the battle's moments and lets the screens follow them. One for the arena.
class BattleMainEventManager final : public IBattleMainEventManager, public IBattleMainEvents {
public:
    void FireBattleComplete(bool isWinner) override { complete(isWinner); }
    void FireBattleRevive() override { revive(); }
    void FireBattleRestore() override { restore(); }
    void FireBattleStart() override { start(); }
    const Event<>& BattleRestoreEvent() const override { return restore; }
    const Event<>& BattleStartEvent() const override { return start; }
    const Event<>& BattleReviveEvent() const override { return revive; }
    const Event<bool>& BattleCompleteEvent() const override { return complete; }

private:
    Event<> restore;
    Event<> start;
    Event<> revive;
    Event<bool> complete;
};

}  // namespace battle
