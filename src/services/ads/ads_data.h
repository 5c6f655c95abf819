#pragma once

#include "core/saves/saveable_base.h"
#include "services/fwd.h"

namespace services {

/// The ad switches a player has bought, and the room that the banner takes.
struct AdsData : SaveableBase {
    /// No interstitials and no banner.
    bool NoAds = false;
    /// Every rewarded offer is granted without its video.
    bool FreeReward = false;
    bool IsBannerActive = false;
    /// In pixels; 0 while there is no banner.
    int BannerSize = 0;

    void Describe(Archive& archive) override {
        archive.Field("NoAds", NoAds);
        archive.Field("FreeReward", FreeReward);
        archive.Field("IsBannerActive", IsBannerActive);
        archive.Field("BannerSize", BannerSize);
    }
};

}  // namespace services
