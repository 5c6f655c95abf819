#pragma once

#include "battle/fwd.h"
#include "engine/base/event.h"

namespace battle {

struct PlayableFightResult;

/// A fight's beginning and end, for whoever follows the fight; the main controller announces its end.
class INestEvents {
public:
    virtual ~INestEvents() = default;
    virtual const Event<>& OnFightBegin() const = 0;
    virtual const Event<const PlayableFightResult&>& OnFightComplete() const = 0;
};

/// The same, for the nest model that sees them happen.
class INestEventsObserver {
public:
    virtual ~INestEventsObserver() = default;
    virtual void FireFightComplete(const PlayableFightResult& result) = 0;
    virtual void FireFightBegin() = 0;
};

/// Carries a fight's beginning and end from the nests to the battle. One for the arena.
class NestEvents final : public INestEvents, public INestEventsObserver {
public:
    const Event<>& OnFightBegin() const override { return begin; }
    const Event<const PlayableFightResult&>& OnFightComplete() const override { return complete; }
    void FireFightComplete(const PlayableFightResult& result) override { complete(result); }
    void FireFightBegin() override { begin(); }

private:
    Event<> begin;
    Event<const PlayableFightResult&> complete;
};

}  // namespace battle
