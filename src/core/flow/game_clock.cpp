#include "core/flow/game_clock.h"

#include "core/saves/data_container.h"
#include "engine/base/time.h"

namespace core {

GameClock::GameClock(IClock& device, Time& time, DataContainer& saves)
    : device(device), time(time), data(saves.GetData<GameClockData>()), toldAt(time.unscaledNow) {
    // A save holds the time of its writing, even if nothing has read the clock since.
    saving = saves.OnBeforeSave.Subscribe([this] { UtcNow(); });
}

DateTime GameClock::UtcNow() const {
    const DateTime played = data.LatestTime.AddSeconds(std::max(0.0, time.unscaledNow - toldAt));
    const DateTime wall = device.UtcNow();
    data.LatestTime = std::max(played, wall).ToUtc();
    toldAt = time.unscaledNow;
    return data.LatestTime;
}

}  // namespace core
