#pragma once

#include "core/saves/saveable_base.h"
#include "services/remote_config/basic_remote_config.h"

namespace services {

/// The colony levels at which the player is asked for a review. One for the project.
class RateUsRemoteConfig : public BasicRemoteConfig {
public:
    void Describe(Archive& archive) override {
        BasicRemoteConfig::Describe(archive);
        archive.Remote("levelToShow", levelToShow, "rate_us_level_to_show");
        archive.Remote("levelBetweenRateUs", levelBetweenRateUs, "rate_us_level_delay");
        archive.Remote("levelAfterUpdateToShowRateUs", levelAfterUpdateToShowRateUs,
                       "rate_us_level_to_show_after_update");
    }

    int levelToShow = 0;
    int levelBetweenRateUs = 0;
    int levelAfterUpdateToShowRateUs = 0;
};

/// When the player was last asked, counted in colony levels.
struct RateUsData : SaveableBase {
    std::string AppVersion;
    int CurrentLevel = 1;
    int LastShowLevel = 1;
    int UpdateLevel = -100;

    void Describe(Archive& archive) override {
        archive.Field("AppVersion", AppVersion);
        archive.Field("CurrentLevel", CurrentLevel);
        archive.Field("LastShowLevel", LastShowLevel);
        archive.Field("UpdateLevel", UpdateLevel);
    }
};

}  // namespace services
