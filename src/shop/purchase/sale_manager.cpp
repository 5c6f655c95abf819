/*
 * Switches the no-ads pack between full price and discount, driven by Tick. Initialize must run
 * first, since it restores the saved phase. Each tick counts down to the end of the current phase
 * and makes at most one switch, so a discount that fell due while the game was closed starts at
 * the first full-price tick and lasts its whole duration. Listeners get DiscountChanged on a
 * switch and TimerUpdated when the seconds shown change.
 */
#include "shop/purchase/sale_manager.h"

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "services/ads/custom_ads_service.h"
#include "services/remote_config/game_remote_config.h"

namespace shop {

namespace {

// In seconds: two hours at full price and half an hour of discount, used when the remote text does
// not parse.
constexpr double DefaultInterval = 2 * 3600;
constexpr double DefaultDuration = 30 * 60;

// Fractions of a second are dropped. A span of 5400 gives "01:30:00", or "01:30" as hours and
// minutes in the short form; 1799.9 gives "29:59" in both.
std::string HoursMinutesSeconds(double span, bool shortForm) {
    const auto whole = static_cast<long long>(span);
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    const long long seconds = whole % 60;
    if (hours <= 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    if (shortForm) return fmt::format("{:02}:{:02}", hours, minutes);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace

SaleManager::SaleManager(CustomAdsService& adsService, DataContainer& dataContainer, GameRemoteConfig& remoteConfig,
                         GameClock& clock)
    : adsService(adsService),
      discountData(dataContainer.GetData<DiscountData>()),
      remoteConfig(remoteConfig),
      clock(clock) {}

double SaleManager::ParseTimeOfDay(std::string_view text, double fallback) {
    return GameRemoteConfig::ParseTimeOfDay(text).value_or(fallback);
}

double SaleManager::Interval() const {
    return ParseTimeOfDay(remoteConfig.freeRewardPackInterval, DefaultInterval);
}

double SaleManager::Duration() const {
    return ParseTimeOfDay(remoteConfig.freeRewardPackDuration, DefaultDuration);
}

void SaleManager::Initialize() {
    isDiscount = discountData.IsActivated;
}

bool SaleManager::IsPackAvailable() const {
    return !adsService.IsNoAds() && !adsService.IsRewardFree();
}

void SaleManager::Tick() {
    if (!IsPackAvailable()) {
        if (!isDisabled) {
            // Remembered so that listeners hear of the pack's end once, not on every tick.
            isDisabled = true;
            DiscountChanged();
        }
        return;
    }
    isDisabled = false;
    const DateTime now = clock.LocalNow();
    if (!isDiscount) {
        // A default date means that no discount was ever planned, so the first one comes a whole
        // interval from now.
        if (discountData.NextDiscountTime == DateTime()) discountData.NextDiscountTime = now.AddSeconds(Interval());
        // A clock set back leaves no stretch at full price longer than a whole one.
        discountData.NextDiscountTime =
            DateTimeExtensions::ClampWaitEnd(discountData.NextDiscountTime, now, Interval());
        CountDown(discountData.NextDiscountTime);
        if (timeToNextDiscount <= 0) StartDiscount(now);
    } else {
        // Nor a discount longer than a whole one.
        discountData.LastDiscountTime = DateTimeExtensions::ClampWaitStart(discountData.LastDiscountTime, now);
        // The end is worked out from the start on each tick, so a changed remote duration also
        // moves the end of a running discount.
        CountDown(discountData.LastDiscountTime.AddSeconds(Duration()));
        if (timeToNextDiscount <= 0) EndDiscount();
    }
}

void SaleManager::CountDown(DateTime end) {
    timeToNextDiscount = end - clock.LocalNow();
    const int seconds = static_cast<int>(timeToNextDiscount) % 60;
    // Several ticks fall within one second: 61.7 and 61.2 both give 1 and raise one event. The
    // initial -1 lets the first countdown raise it too.
    if (seconds != lastSeconds) TimerUpdated();
    lastSeconds = seconds;
}

void SaleManager::StartDiscount(DateTime now) {
    discountData.LastDiscountTime = now;
    // The next wait is counted from the end of this discount. With the defaults, one that starts
    // at 10:00 ends at 10:30 and the next starts at 12:30.
    discountData.NextDiscountTime = now.AddSeconds(Interval() + Duration());
    isDiscount = discountData.IsActivated = true;
    DiscountChanged();
}

void SaleManager::EndDiscount() {
    isDiscount = discountData.IsActivated = false;
    DiscountChanged();
}

std::string SaleManager::TimeToNext() const {
    // The countdown can pass zero before the phase switches, so a negative rest shows as "00:00".
    return HoursMinutesSeconds(std::max(0.0, timeToNextDiscount), false);
}

std::string SaleManager::TimeToNextShort() const {
    return HoursMinutesSeconds(std::max(0.0, timeToNextDiscount), true);
}

}  // namespace shop
