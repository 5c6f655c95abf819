/*
 * Puts the engine's clock interface on top of the computer's own clock.
 */
#pragma once

#include "desktop/fwd.h"
#include "engine/host/clock.h"

namespace desktop {

class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    int UtcOffsetSeconds() const override;
};

}  // namespace desktop
