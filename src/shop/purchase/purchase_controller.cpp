/*
 * Turns what a product grants into changes of the game's models, each grant passed on to the model
 * that holds it. Gems, sugar, owned items, permanent DNA and the ant-power total are followed by a
 * save of the whole container; the other grants make no save call here. Nothing here takes a
 * payment, so the caller settles that before the grant.
 */
#include "shop/purchase/purchase_controller.h"

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "boosters/boosters/booster_model_container.h"
#include "boosters/skins/skins_model.h"
#include "colony/ants/ant_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/world/ant_world_controller.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/data_container.h"
#include "engine/base/log.h"
#include "services/ads/custom_ads_service.h"
#include "shop/offers/offer_models.h"
#include "shop/products/product.h"
#include "shop/purchase/rewarded_stage_manager.h"

namespace shop {

PurchaseController::PurchaseController(DataContainer& dataContainer, BaseUserProfileModel& userProfileModel,
                                       CustomAdsService& adsService, GameResourceProvider& resourceProvider,
                                       AntModel& antModel, BoosterModelContainer& boosters,
                                       EconomyModelContainer& economyModelContainer, RewardedStageManager& stageManager,
                                       AntWorldController& world, SkinsModel& skinsModel,
                                       battle::BattleCurrencyProgressModel& battleCurrency,
                                       battle::PlayerUpgradeProgressModel& armyUpgrades, StarterPackModel& starterPack,
                                       Log& log)
    : dataContainer(dataContainer),
      userProfileModel(userProfileModel),
      resourceProvider(resourceProvider),
      economyModelContainer(economyModelContainer),
      stageManager(stageManager),
      adsService(adsService),
      antModel(antModel),
      saveData(dataContainer.GetData<PurchasesSaveData>()),
      world(world),
      skinsModel(skinsModel),
      boosters(boosters),
      battleCurrency(battleCurrency),
      armyUpgrades(armyUpgrades),
      starterPack(starterPack),
      log(log) {
    // The upgrade only sets its in-app factor, so the running total is kept here.
    economyModelContainer.AntPowerModel().ResetInAppMultiplier();
    // Passes the whole saved total, as AddPowerMultiplier does later, not one product's share;
    // with nothing bought it is the record's default of 1.
    economyModelContainer.AntPowerModel().AddInAppMultiplier(saveData.PowerMultiplier);
}

void PurchaseController::Save() {
    dataContainer.Save();
}

void PurchaseController::AddGems(double amount) {
    // The count is narrowed to float, so a whole number above 16,777,216 may be rounded.
    resourceProvider.AddResource(ResourceType::gem, SuperNumber(static_cast<float>(amount), 0));
    Save();
}

void PurchaseController::AddItem(const std::string& itemId, bool isUnique) {
    // A unique item already held ends the call without a save; a non-unique one is added again.
    if (isUnique && userProfileModel.HasItem(itemId)) return;
    userProfileModel.AddItem(itemId, 1);
    Save();
}

void PurchaseController::AddItems(std::initializer_list<std::string> itemIds) {
    for (const std::string& itemId : itemIds) {
        // Empty ids are skipped, so a caller can pass an optional id unchecked. The save below
        // runs even if nothing was added, and AddPowerMultiplier relies on that to store its
        // total.
        if (!itemId.empty() && !userProfileModel.HasItem(itemId)) userProfileModel.AddItem(itemId, 1);
    }
    Save();
}

void PurchaseController::StarterPackPurchased() {
    // Before the grant's save, so that the pack is never paid twice; its button goes at once.
    if (!starterPack.IsPurchased()) starterPack.ActivateOffer();
}

void PurchaseController::AddRewardedGems() {
    // Pays the current stage and leaves the ladder where it is. NextStage has to come after this,
    // or the following stage's gems would be paid.
    AddGems(GetRewardedGemsCount());
}

double PurchaseController::GetRewardedGemsCount() const {
    return stageManager.GetGemsCount();
}

void PurchaseController::AddPermanentDna() {
    resourceProvider.SetPermanentDNA();
    Save();
}

void PurchaseController::AddPowerMultiplier(float multiplier, const std::string& itemId) {
    // Bonuses add up instead of multiplying: products of 2 and 3 take the total from 1 to 2 and
    // then to 4, not to 6. The total grows on each call, even if the item is already owned, so
    // repeat purchases must be stopped by the caller.
    saveData.PowerMultiplier += multiplier - 1;
    economyModelContainer.AntPowerModel().AddInAppMultiplier(saveData.PowerMultiplier);
    AddItems({itemId});
}

void PurchaseController::AddFood(SuperNumber amount) {
    resourceProvider.AddResource(ResourceType::food, amount);
}

void PurchaseController::AddFood(float foodMultiplier) {
    AddFood(economyModelContainer.GetHighestUpgradePrice() * SuperNumber(foodMultiplier));
}

SuperNumber PurchaseController::FoodOf(const BaseProduct& product) const {
    auto upgrades = economyModelContainer.Upgrades();
    // Sorts a local copy of the list, dearest first, so front() is the highest cost. The list must
    // hold at least one upgrade.
    std::ranges::stable_sort(upgrades, [](const auto* a, const auto* b) { return a->Cost() > b->Cost(); });
    return resourceProvider.ApplyFoodMultiplier(upgrades.front()->Cost() * product.N());
}

void PurchaseController::AddSugar(SuperNumber amount) {
    // Takes the amount from SugarOf. One from SugarForShop already includes the income multiplier,
    // which would then count twice.
    battleCurrency.AddCurrency(amount);
    Save();
}

SuperNumber PurchaseController::SugarOf(const BaseProduct& product) const {
    return armyUpgrades.HighestPrice() * SuperNumber(product.Multiplier());
}

SuperNumber PurchaseController::SugarForShop(const BaseProduct& product) const {
    // An income multiplier below 1 counts as 1 here. With a dearest army upgrade of 500, a product
    // multiplier of 3 and an income multiplier of 2, SugarOf gives 1500 and this gives 3000.
    return SugarOf(product) * SuperNumber(std::max(1.f, battleCurrency.Multiplier()));
}

void PurchaseController::AddSpeedBooster(float seconds) {
    boosters.AntSpeedModel().AddDuration(seconds);
}

void PurchaseController::AddFoodMultiplier(float multiplier) {
    economyModelContainer.TapFoodModel().SetMultiplier(multiplier);
}

void PurchaseController::AddSkin(AntSkin skin) {
    skinsModel.UnlockSkin(skin);
    world.ChangeAntsSkin(skin);
}

void PurchaseController::AddSkins(const std::vector<AntSkin>& skins) {
    // An empty list has no last skin, so back() below must not be reached with one.
    if (skins.empty()) return;
    for (const AntSkin skin : skins) skinsModel.UnlockSkin(skin);
    world.ChangeAntsSkin(skins.back());
}

void PurchaseController::AddOfflineTime(float seconds) {
    // Both limits grow by the same number of seconds, in the unit of BaseProduct::ExtraSeconds: 2
    // offline hours are 7200.
    economyModelContainer.WelcomeBackModel().AddMaxTime(seconds);
    economyModelContainer.BattleWelcomeBackModel().AddMaxTime(seconds);
}

void PurchaseController::NoAdsPurchased() {
    adsService.SwitchOffAds();
}

void PurchaseController::FreeRewardPurchased() {
    adsService.SetRewardFree();
}

void PurchaseController::NoAdsFreeRewardedPurchased() {
    adsService.SetRewardFree();
    adsService.SwitchOffAds();
}

void PurchaseController::SpeedMultiplierPurchased(float multiplier) {
    // Sets the multiplier instead of adding to a total. The shopping service calls this again at
    // each start for a player who owns the product.
    antModel.SetPurchaseMultiplier(multiplier);
}

void PurchaseController::ResetSpeed() {
    antModel.SetPurchaseMultiplier(1);
}

void PurchaseController::SugarMultiplierPurchased(float multiplier) {
    battleCurrency.SetIncomeMultiplier(multiplier);
}

void PurchaseController::ResetSugarMultiplier() {
    battleCurrency.SetIncomeMultiplier(1);
}

void PurchaseController::Info(std::string_view line) {
    log.Info("{}", line);
}

}  // namespace shop
