#pragma once

#include "services/remote_config/basic_remote_config.h"

namespace services {

/// The placements at which one kind of ad is allowed.
struct AdPlacements {
    std::vector<std::string> value;

    bool HasPlacement(std::string_view placement) const {
        return std::find(value.begin(), value.end(), placement) != value.end();
    }
    void Describe(Archive& archive) { archive.Field("value", value); }
};

/// The game-wide switches and the ad rules. One for the project.
class GameRemoteConfig : public BaseRemoteConfig {
public:
    void Describe(Archive& archive) override;

    /// A "HH:mm:ss" time of day in seconds; nothing for anything else.
    static std::optional<double> ParseTimeOfDay(std::string_view text);

    std::string minimalAppVersion;
    std::string abSegment;
    bool isTutorEnabled = false;
    bool isSeparateEconomySave = false;
    /// These three are in seconds.
    int interTimeoutAfterInter = 0;
    int interTimeoutAfterReward = 0;
    int interTimeoutAfterOpenApp = 0;
    int interMinLevel = 0;
    bool interEnabled = false;
    bool isUpgradeInterEnabled = false;
    bool showNoAdsAfterEveryInterEnabled = false;
    int showNoAdsAfterEveryInter = 0;
    bool isNoThanksInterEnabled = false;
    bool rewardedEnabled = false;
    bool bannerEnabled = false;
    float elementCompletedMultiplier = 10;
    float elementCompletedGems = 5;
    bool isWelcomeBackAdsEnabled = false;
    float instagramGemsCount = 20;
    int instagramAntCount = 12;
    std::string freeRewardPackInterval = "02:00:00";
    std::string freeRewardPackDuration = "00:30:00";

    AdPlacements InterPlacements;
    AdPlacements RewardedPlacements;
    AdPlacements BannerPlacements;

protected:
    void OnUpdatedCalled() override;

private:
    /// Each is the JSON of an `AdPlacements`.
    std::string interPlacements;
    std::string rewardedPlacements;
    std::string bannerPlacements;
};

}  // namespace services
