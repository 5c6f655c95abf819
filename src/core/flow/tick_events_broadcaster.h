#pragma once

#include "core/fwd.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"

namespace core {

/// Turns its container's ticks into events, for the library modules.
class TickEventsBroadcaster : public ITickable, public ILateTickable, public IFixedTickable, public IDisposable {
public:
    void Tick() override { OnTick(); }
    void LateTick() override { OnLateTick(); }
    void FixedTick() override { OnFixedTick(); }
    void Dispose() override { OnDispose(); }

    Event<> OnTick;
    Event<> OnLateTick;
    Event<> OnFixedTick;
    Event<> OnDispose;
};

}  // namespace core
