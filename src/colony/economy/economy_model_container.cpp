/*
 * Joins the colony's upgrades, resources and reward models into one economy. Construct loads the
 * models from the save container, and LoadLocationEconomy later moves resources, upgrades and
 * experience to the same entry, so that prices and the means to pay them belong together. The
 * upgrade models are held by reference and must outlive the container.
 */
#include "colony/economy/economy_model_container.h"

#include "colony/resources/game_resource_provider.h"
#include "core/saves/data_container.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

void EconomyModelContainer::Describe(Archive& archive) {
    archive.Field("victoryBonusModel", victoryBonusModel);
    archive.Field("experienceModel", experienceModel);
    archive.Field("welcomeBackModel", welcomeBackModel);
    archive.Field("battleWelcomeBackModel", battleWelcomeBackModel);
}

EconomyModelContainer::EconomyModelContainer(colony::GrowAntModel& growAnt, colony::TapFoodModel& tapFood,
                                             colony::AntPowerModel& antPower, colony::RefillSpeedModel& refillSpeed,
                                             colony::RefillLimitModel& refillLimit,
                                             GameResourceProvider& resourceProvider, GameRemoteConfig& remoteConfig)
    : growAntModel(growAnt),
      tapFoodModel(tapFood),
      antPowerModel(antPower),
      refillSpeedModel(refillSpeed),
      refillLimitModel(refillLimit),
      resourceProvider(resourceProvider),
      remoteConfig(remoteConfig) {}

// The settings must have been read before this: the experience model works out its next threshold
// from them while it loads, and the ant model its base cost.
void EconomyModelContainer::Construct(DataContainer& dataContainer, IGemsForAdsModel& gemsForAdsModel,
                                      IWheelModel& wheelModel) {
    wheelOfFortuneModel = &wheelModel;
    growAntModel.Load(dataContainer);
    antPowerModel.Load(dataContainer, resourceProvider);
    tapFoodModel.Load(dataContainer, resourceProvider);
    refillSpeedModel.Load(dataContainer);
    refillLimitModel.Load(dataContainer);
    experienceModel.Load(dataContainer);
    gemsForAdsModel.Load(dataContainer);
    welcomeBackModel.Load(dataContainer);
    battleWelcomeBackModel.Load(dataContainer);
    wheelModel.Load(dataContainer);
}

void EconomyModelContainer::LoadLocationEconomy(const std::string& id, float powerMultiplier) {
    // With a shared economy each location opens the entry of the first one, so progress carries
    // over from place to place.
    const std::string entry = remoteConfig.isSeparateEconomySave ? id : FirstLocationId;
    resourceProvider.ChangeResourceContainer(entry);
    growAntModel.LoadData(entry);
    for (LevelUpgrade* upgrade : Upgrades()) upgrade->LoadData(entry);
    antPowerModel.SetLocalMultiplier(powerMultiplier);
    experienceModel.ChangeResourceContainer(entry);
    // An entry with no ants starts with its refill at the limit. This has to follow the loop
    // above, which also switches the limit model to the new entry.
    if (growAntModel.AntCount() <= 0) resourceProvider.SetResource(ResourceType::refill, refillLimitModel.Limit());
}

SuperNumber EconomyModelContainer::GetHighestUpgradePrice() const {
    // Starting from zero, prices of 50, 120 and two free upgrades give 120, and four free ones
    // give zero. The price of growing ants does not count, since Upgrades leaves that model out.
    SuperNumber highest;
    for (const LevelUpgrade* upgrade : Upgrades()) highest = std::max(highest, upgrade->Cost());
    return highest;
}

}  // namespace colony
