/*
 * Keeps the player's spins and the wait for the next free one, all in the save so that both
 * outlast a run. SpendSpin starts the wait when the last spin goes, Tick counts it down and grants
 * one spin at its end, and AddSpins serves both that grant and spins won on the wheel. Load must
 * come before anything that touches the save. OnModelUpdate tells listeners of a changed count,
 * OnCooldownUpdate of a changed timer text.
 */
#include "boosters/wheel/wheel_window_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"

namespace boosters {

void WheelSaveData::Describe(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("IsFreeCooldown", IsFreeCooldown);
    archive.Field("Spins", Spins);
    archive.Field("IsTutorComplete", IsTutorComplete);
    archive.Field("FinishCooldownTime", FinishCooldownTime);
}

void WheelWindowModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    archive.Remote("isEnabled", isEnabled, "WheelWindow_enabled");
    archive.Remote("minAntCount", minAntCount, "WheelWindow_minAntCount");
    archive.Remote("freeSpinCooldown", freeSpinCooldown, "WheelWindow_spinCooldown");
    archive.Remote("defaultFreeSpins", defaultFreeSpins, "WheelWindow_freeSpins");
    // The multipliers and the notations below pass a check on the remote value, as a multiplier of
    // 0 would make a claim pay nothing.
    archive.Remote("adsMultiplier", adsMultiplier, "WheelWindow_adsMultiplier", RemoteRange::Positive());
    archive.Remote("gemMultiplier", gemMultiplier, "WheelWindow_gemMultiplier", RemoteRange::Positive());
    archive.Remote("gemSpinCostValue", gemSpinCostValue, "WheelWindow_spinCostValue");
    archive.Remote("gemSpinCostNotation", gemSpinCostNotation, "WheelWindow_spinCostNotation",
                   SuperNumber::IsKnownNotation);
    archive.Remote("gemMultiplierCostValue", gemMultiplierCostValue, "WheelWindow_multiplierCostValue");
    archive.Remote("gemMultiplierCostNotation", gemMultiplierCostNotation, "WheelWindow_multiplierCostNotation",
                   SuperNumber::IsKnownNotation);
    archive.Remote("noThanksDelay", noThanksDelay, "WheelWindow_noThanksDelay");
    archive.Remote("resultNoThanksDelay", resultNoThanksDelay, "WheelWindow_resultNoThanksDelay");
}

void WheelWindowModel::Construct(RemoteConfigSource& source, GameClock& gameClock, WheelPrizeDatabase& prizes) {
    clock = &gameClock;
    prizeDatabase = &prizes;
    BaseBooster::Construct(source);
}

void WheelWindowModel::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<WheelSaveData>();
    // Value and notation are separate remote settings, joined here into the one number that is
    // compared and paid.
    gemSpinCost = SuperNumber::ConvertToSuperNumber(gemSpinCostValue, gemSpinCostNotation);
    gemMultiplierCost = SuperNumber::ConvertToSuperNumber(gemMultiplierCostValue, gemMultiplierCostNotation);
    isLoaded = true;
    // A negative count marks a save with no spins set yet. Zero is a real count, so a player who
    // has used them all is not given the defaults again.
    if (save->Spins < 0) {
        save->Spins = defaultFreeSpins;
        save->FinishCooldownTime = clock->UtcNow();
    }
}

void WheelWindowModel::Tick() {
    // Tick may run before Load, when save is still null, so isLoaded is tested first.
    if (!isLoaded || !save->IsFreeCooldown) return;
    const DateTime now = clock->UtcNow();
    // The end is checked against the present on every tick, so a changed clock or setting is taken
    // into account. The setting is in hours: 4 gives 14400 seconds.
    save->FinishCooldownTime =
        DateTimeExtensions::ClampWaitEnd(save->FinishCooldownTime, now, static_cast<double>(freeSpinCooldown) * 3600);
    OnCooldownUpdate(Cooldown());
    if (save->FinishCooldownTime > now) return;
    // Cleared before AddSpins raises its event, so listeners find the wait already over. No new
    // wait begins until the spins run out again.
    save->IsFreeCooldown = false;
    AddSpins(1);
}

void WheelWindowModel::SpendSpin() {
    save->Spins = std::max(0, save->Spins - 1);
    // A wait already running is kept. Spins won during it can be spent down to 0 again without
    // pushing its end back.
    if (save->Spins == 0 && !save->IsFreeCooldown) {
        save->IsFreeCooldown = true;
        save->FinishCooldownTime = clock->UtcNow().AddSeconds(static_cast<double>(freeSpinCooldown) * 3600);
    }
    OnModelUpdate();
}

void WheelWindowModel::AddSpins(int spins) {
    // A remote or damaged count may stand at the top of the range already.
    const std::int64_t sum = std::int64_t{save->Spins} + spins;
    save->Spins = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    OnModelUpdate();
}

std::string WheelWindowModel::Cooldown() const {
    return ConvertTime(save->FinishCooldownTime - clock->UtcNow());
}

std::string WheelWindowModel::ConvertTime(double seconds) {
    // Fractions are cut off, and a time already past shows as 00:00.
    const auto total = static_cast<long long>(std::max(0.0, seconds));
    const long long hours = total / 3600 % 24;
    // From an hour up the text is hours and minutes, below that minutes and seconds: 5400 gives
    // 01:30, and 125 gives 02:05.
    if (hours > 0) return fmt::format("{:02}:{:02}", hours, total / 60 % 60);
    return fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
}

void WheelWindowModel::SelectBooster() {
    // Saved before the event, so listeners that look at the flag find it set.
    save->IsSelected = true;
    OnBecomeAvailable();
}

}  // namespace boosters
