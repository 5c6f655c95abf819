/*
 * Reads the scheduler limits, loads the eight boosters and builds the list in which they are
 * offered. Settings must be read before `Construct`, since loading turns them into costs and offer
 * times.
 */
#include "boosters/boosters/booster_model_container.h"

namespace boosters {

void BoosterModelContainer::Describe(Archive& archive) {
    archive.Field("minAntCountForBoosters", minAntCountForBoosters);
    archive.Field("maxBoosterCount", maxBoosterCount);
    archive.Field("cooldown", cooldown);
    archive.Field("minAntCountForOffers", minAntCountForOffers);
    archive.Field("maxOfferCount", maxOfferCount);
}

void BoosterModelContainer::Construct(DataContainer& dataContainer, GameResourceProvider& resourceProvider,
                                      EconomyModelContainer& economy, CustomAdsService& adsService) {
    autoClickModel.Load(dataContainer);
    bonusFoodModel.Load(dataContainer, resourceProvider, economy);
    bonusGemsModel.Load(dataContainer, resourceProvider);
    fullRefillModel.Load(dataContainer, resourceProvider, economy);
    freeGrowModel.Load(dataContainer, economy);
    // Needs the ant model from the booster's own `Construct`, because loading applies the saved
    // speed at once.
    antSpeedModel.Load(dataContainer);
    freeUpgradeModel.Load(dataContainer, resourceProvider, adsService, economy);
    antPowerModel.Load(dataContainer, economy);

    boosters = {&autoClickModel, &bonusFoodModel, &bonusGemsModel,   &fullRefillModel,
                &freeGrowModel,  &antSpeedModel,  &freeUpgradeModel, &antPowerModel};
    // Priorities are read once, here. The stable sort keeps list order among equals: 5, 7, 5
    // becomes 7, then the two 5s as listed.
    std::stable_sort(boosters.begin(), boosters.end(),
                     [](const BaseBooster* a, const BaseBooster* b) { return a->Priority() > b->Priority(); });
}

}  // namespace boosters
