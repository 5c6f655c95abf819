#pragma once

#include "core/saves/saveable_base.h"
#include "engine/base/event.h"
#include "engine/host/clock.h"

namespace core {

/// The latest time that the game clock has told, so that a clock set back while the game was closed takes nothing
/// back. Kept by the save store.
struct GameClockData : SaveableBase {
    /// UTC. The earliest date until the clock has told a time.
    DateTime LatestTime;

    void Describe(Archive& archive) override { archive.Field("LatestTime", LatestTime); }
};

/// The time that every wait, every stamp of time away and every timeout of the game reads. It never tells a time
/// earlier than the latest it has told. While the game runs it moves on with the frames, which no setting of the
/// device's clock moves, and catches up with the device's clock wherever that is ahead; without focus it stands still,
/// so time away is how far the device's clock has passed it, and never less than nothing. A clock set back thus
/// neither locks a wait nor pays for one, and going forward again pays only the time that really passed. One for the
/// whole game.
///
/// Local readings carry the device's offset, and times compare as instants: a new time zone or daylight saving time
/// moves no wait.
class GameClock final : public IClock {
public:
    GameClock(IClock& device, Time& time, DataContainer& saves);

    DateTime UtcNow() const override;
    int UtcOffsetSeconds() const override { return device.UtcOffsetSeconds(); }

private:
    IClock& device;
    const Time& time;
    GameClockData& data;
    /// The frame time at which `data.LatestTime` was told.
    mutable double toldAt = 0;
    Subscription saving;
};

}  // namespace core
