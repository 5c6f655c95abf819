#pragma once

#include "engine/base/date_time.h"

namespace engine {

/// The device's wall clock. The player can set it, also backwards.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual int UtcOffsetSeconds() const = 0;

    DateTime LocalNow() const { return UtcNow().ToLocal(UtcOffsetSeconds()); }
};

}  // namespace engine
