#pragma once

#include <span>

#include "boosters/fwd.h"
#include "core/saves/saveable_base.h"
#include "core/shared_enums.h"

namespace boosters {

/// How many cards of each skin were received, in the order that the skins first came up.
using SkinCards = OrderedMap<AntSkin, int>;

struct SkinProgress {
    bool IsUnlocked = false;
    /// Lent by a product of the shop.
    bool IsUnlockedTemporary = false;
    int CardsForAds = 0;
    int CardsForGems = 0;

    /// Saturates: a damaged save may hold any counts.
    int GetTotalCards() const {
        const std::int64_t total = std::int64_t{CardsForAds} + CardsForGems;
        return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    }
    bool IsLocked() const { return !IsUnlocked && !IsUnlockedTemporary; }
    void Describe(Archive& archive);
};

/// The player's collection of skins, and the times behind the lock on draws for videos. Times are ticks of 100 ns since
/// the year 1, in UTC.
struct SkinsData : SaveableBase {
    OrderedMap<AntSkin, SkinProgress> SkinsProgress;
    AntSkin SelectedSkin = AntSkin::Default;
    /// When the running lock began.
    std::optional<std::int64_t> TimerTime;
    /// The last draws for a video, oldest first.
    std::vector<std::int64_t> AdsSavedTime;

    void InitDefaultData() override;
    void Describe(Archive& archive) override;

    /// Brings the times that a clock set back left after `now` back to it.
    void ClampTimes(DateTime now);
    /// Keeps the newest `capacity` times.
    void SaveAdsTime(std::int64_t time, int capacity);
    /// The newest time once there are exactly `capacity` of them, else 0.
    std::int64_t GetSavedAdsTime(int capacity) const;
    bool HasLockedFreeSkins(std::span<const AntSkin> paidSkins) const;
};

}  // namespace boosters
