/*
 * Ties each game-wide setting to its remote key and turns the raw texts into usable values.
 * Describe lists the pairs, the base class writes the remote values into the fields, and
 * OnUpdatedCalled then parses the three placement texts into the public lists. ParseTimeOfDay is
 * shared: it reads a time for callers and also backs the check on the two free reward pack times.
 */
#include "services/remote_config/game_remote_config.h"

namespace services {

namespace {

/// The free reward pack's stretches: a time of no length would turn the discount on and off at every check.
bool IsStretch(std::string_view text) {
    // Text that does not parse counts as 0, just like "00:00:00", so both are refused. "00:30:00"
    // gives 1800 and passes.
    return GameRemoteConfig::ParseTimeOfDay(text).value_or(0) > 0;
}

}  // namespace

std::optional<double> GameRemoteConfig::ParseTimeOfDay(std::string_view text) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char end = 0;
    // sscanf needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    // The size check is needed because %2d also takes a single digit: "1:02:03" would yield three
    // numbers. The trailing %c catches leftovers: "12:30:5x" has eight characters but converts
    // four items, so it is refused.
    if (copy.size() != 8 || std::sscanf(copy.c_str(), "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &end) != 3) {
        return {};
    }
    // %2d accepts a sign, so the lower bounds matter too: "-1:30:00" has eight characters and
    // reads as -1 hours.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) return {};
    // "01:30:05" gives 3600 + 1800 + 5 = 5405.
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

void GameRemoteConfig::Describe(Archive& archive) {
    // Brings in the retry count and the back-off, which would otherwise keep their defaults
    // whatever the settings file says.
    BaseRemoteConfig::Describe(archive);
    archive.Remote("minimalAppVersion", minimalAppVersion, "minimal_app_version");
    archive.Remote("abSegment", abSegment, "ab_segment_name");
    archive.Remote("isTutorEnabled", isTutorEnabled, "tutorial_enabled");
    archive.Remote("isSeparateEconomySave", isSeparateEconomySave, "map_economy_separated_save");
    archive.Remote("interTimeoutAfterInter", interTimeoutAfterInter, "ad_inter_timeout");
    archive.Remote("interTimeoutAfterReward", interTimeoutAfterReward, "ad_reward_timeout");
    archive.Remote("interTimeoutAfterOpenApp", interTimeoutAfterOpenApp, "ad_interstitial_mintime");
    archive.Remote("interPlacements", interPlacements, "ad_inter_placements");
    archive.Remote("interMinLevel", interMinLevel, "ad_interstitial_minlevel");
    archive.Remote("interEnabled", interEnabled, "ad_inter_enabled");
    archive.Remote("isUpgradeInterEnabled", isUpgradeInterEnabled, "ad_upgrade_inter_enabled");
    archive.Remote("showNoAdsAfterEveryInterEnabled", showNoAdsAfterEveryInterEnabled,
                   "show_no_ads_after_every_inter_enabled");
    archive.Remote("showNoAdsAfterEveryInter", showNoAdsAfterEveryInter, "show_no_ads_after_every_inter");
    archive.Remote("isNoThanksInterEnabled", isNoThanksInterEnabled, "ad_noThanks_inter_enabled");
    archive.Remote("rewardedPlacements", rewardedPlacements, "ad_rewarded_placements");
    archive.Remote("rewardedEnabled", rewardedEnabled, "ad_rewarded_enabled");
    archive.Remote("bannerPlacements", bannerPlacements, "ad_banner_placements");
    archive.Remote("bannerEnabled", bannerEnabled, "ad_banner_enabled");
    // A remote number outside the range is reported, and the present multiplier stays.
    archive.Remote("elementCompletedMultiplier", elementCompletedMultiplier, "element_completed_multiplier",
                   RemoteRange::Positive());
    archive.Remote("elementCompletedGems", elementCompletedGems, "element_completed_gems");
    archive.Remote("isWelcomeBackAdsEnabled", isWelcomeBackAdsEnabled, "welcome_back_inter_enabled");
    archive.Remote("instagramGemsCount", instagramGemsCount, "instagram_gems_count");
    archive.Remote("instagramAntCount", instagramAntCount, "instagram_ant_count");
    archive.Remote("freeRewardPackInterval", freeRewardPackInterval, "free_reward_pack_interval", IsStretch);
    archive.Remote("freeRewardPackDuration", freeRewardPackDuration, "free_reward_pack_duration", IsStretch);
}

void GameRemoteConfig::OnUpdatedCalled() {
    // The lower-case member is the raw text, the capitalised one the list that HasPlacement
    // searches. An empty text gives an empty list, which allows no placement, while malformed JSON
    // keeps the list from the pass before. The key only names the text in the warning.
    ParseRemoteJson("ad_inter_placements", interPlacements, InterPlacements);
    ParseRemoteJson("ad_rewarded_placements", rewardedPlacements, RewardedPlacements);
    ParseRemoteJson("ad_banner_placements", bannerPlacements, BannerPlacements);
}

}  // namespace services
