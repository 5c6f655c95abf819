#pragma once

#include "core/saves/saveable_base.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "shop/fwd.h"

namespace shop {

/// The discount cycle of the no-ads pack, on the device's local clock.
struct DiscountData : SaveableBase {
    /// When the current or last discount began.
    DateTime LastDiscountTime;
    /// When the next one begins; the earliest date while unset.
    DateTime NextDiscountTime;
    bool IsActivated = false;

    void Describe(Archive& archive) override {
        archive.Field("LastDiscountTime", LastDiscountTime);
        archive.Field("NextDiscountTime", NextDiscountTime);
        archive.Field("IsActivated", IsActivated);
    }
};

/// Runs the no-ads pack's cycle while the pack is on offer: a stretch at full price (the interval), then a discount
/// (the duration), again and again. The times are saved, so the cycle runs on while the game is closed. One for the
/// interface's scene.
class SaleManager : public IInitializable, public ITickable {
public:
    SaleManager(CustomAdsService& adsService, DataContainer& dataContainer, GameRemoteConfig& remoteConfig,
                GameClock& clock);

    void Initialize() override;
    void Tick() override;

    /// Ads are on and rewards are not free.
    bool IsPackAvailable() const;
    bool IsDiscount() const { return IsPackAvailable() && isDiscount; }
    /// "mm:ss" under an hour, else "HH:mm:ss".
    std::string TimeToNext() const;
    /// "mm:ss" under an hour, else "HH:mm".
    std::string TimeToNextShort() const;

    /// A "HH:mm:ss" time of day in seconds; `fallback` for anything else.
    static double ParseTimeOfDay(std::string_view text, double fallback);

    Event<> DiscountChanged;
    Event<> TimerUpdated;

private:
    double Interval() const;
    double Duration() const;
    void CountDown(DateTime end);
    void StartDiscount(DateTime now);
    void EndDiscount();

    CustomAdsService& adsService;
    DiscountData& discountData;
    GameRemoteConfig& remoteConfig;
    GameClock& clock;
    double timeToNextDiscount = 0;
    int lastSeconds = -1;
    bool isDiscount = false;
    bool isDisabled = false;
};

}  // namespace shop
