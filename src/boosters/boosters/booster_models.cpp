/*
 * Gives the boosters their effects by filling in the hooks that `BoosterModel` calls. Instant ones
 * hand over a resource in `Grant`; timed ones switch something on in `StartEffect` and, where
 * needed, off in `StopEffect`. Those switches sit in shared ant and economy models, not in the
 * saved entry, so the apply hooks must set them again after a load or a change of location. Each
 * `Load` stores what the hooks need before it calls `LoadFrom`, which runs them.
 */
#include "boosters/boosters/booster_models.h"

#include "colony/ants/ant_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "core/saves/data_container.h"

namespace boosters {

void AutoClickBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    DescribeDurations(archive);
    DescribeCost(archive);
    DescribeTimers(archive);
    Setting(archive, "clicksPerSecond", clicksPerSecond, RemoteRange::Positive());
}

void AutoClickBoosterModel::Load(DataContainer& dataContainer) {
    LoadFrom(dataContainer.GetData<AutoClickBoosterData>());
}

void AutoClickBoosterModel::StartEffect(float seconds) {
    // A full interval is set first, so the first tap comes one interval after the start and not at
    // once.
    clickTimer = Interval();
    BoosterModel::StartEffect(seconds);
}

void AutoClickBoosterModel::WhileRunning(float deltaTime) {
    // At most one tap a frame, and the rest of the interval is dropped: a high rate is bounded by the frame rate.
    clickTimer -= deltaTime;
    if (clickTimer > 0) return;
    // At 4 clicks a second the interval is 0.25 s. With frames of 0.1 s the timer goes 0.15, 0.05,
    // -0.05, so a tap falls on every third frame, 0.3 s apart.
    clickTimer = Interval();
    OnAutoClick();
}

void BonusFoodBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    Setting(archive, "adsMultiplier", adsMultiplier, RemoteRange::Positive());
    Setting(archive, "gemMultiplier", gemMultiplier, RemoteRange::Positive());
    DescribeCost(archive);
    Setting(archive, "minUpgradesCount", minUpgradesCount);
    DescribeTimers(archive);
}

void BonusFoodBoosterModel::Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider,
                                 EconomyModelContainer& economyModels) {
    resources = &resourceProvider;
    economy = &economyModels;
    LoadFrom(dataContainer.GetData<BonusFoodBoosterData>());
}

SuperNumber BonusFoodBoosterModel::BaseFood() const {
    return resources->ApplyFoodMultiplier(economy->GetHighestUpgradePrice());
}

bool BonusFoodBoosterModel::CanBeOffered() const {
    const SuperNumber food = resources->GetResourceValue(ResourceType::food);
    const std::array<const BaseUpgrade*, 4> upgrades = {&economy->AntPowerModel(), &economy->RefillSpeedModel(),
                                                        &economy->RefillLimitModel(), &economy->TapFoodModel()};
    const auto outOfReach = std::count_if(upgrades.begin(), upgrades.end(),
                                          [&](const BaseUpgrade* upgrade) { return upgrade->Cost() > food; });
    // An upgrade that costs exactly the food in hand counts as within reach. With 100 food and
    // costs of 50, 100, 150 and 200, two are out of reach: a minimum of 2 passes, 3 does not. A
    // minimum of 0 passes at any food, and one above 4 can't be met.
    return outOfReach >= minUpgradesCount;
}

void BonusFoodBoosterModel::Grant(bool isForAds) {
    // The amount is worked out at this moment, so it follows the upgrade prices as they stand now,
    // not a figure read earlier.
    resources->AddResource(ResourceType::food, isForAds ? FoodForAds() : FoodForGems());
}

void BonusGemsBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    Setting(archive, "gemsForAdsValue", gemsForAdsValue);
    Setting(archive, "gemsForAdsNotation", gemsForAdsNotation, SuperNumber::IsKnownNotation);
    Setting(archive, "gemsForFreeValue", gemsForFreeValue);
    Setting(archive, "gemsForFreeNotation", gemsForFreeNotation, SuperNumber::IsKnownNotation);
    DescribeTimers(archive);
}

void BonusGemsBoosterModel::Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider) {
    resources = &resourceProvider;
    // Converted once per load; a later change to the value or notation has no effect until the
    // next one.
    gemsForAds = SuperNumber::ConvertToSuperNumber(gemsForAdsValue, gemsForAdsNotation);
    gemsForFree = SuperNumber::ConvertToSuperNumber(gemsForFreeValue, gemsForFreeNotation);
    LoadFrom(dataContainer.GetData<BonusGemsBoosterData>());
}

void BonusGemsBoosterModel::Grant(bool isForAds) {
    // False stands for the free amount here, not for a payment in gems.
    resources->AddResource(ResourceType::gem, isForAds ? gemsForAds : gemsForFree);
}

void FullRefillBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    DescribeCost(archive);
    Setting(archive, "minRefillPercent", minRefillPercent, RemoteRange::AtMost(100));
    DescribeTimers(archive);
}

void FullRefillBoosterModel::Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider,
                                  EconomyModelContainer& economyModels) {
    resources = &resourceProvider;
    economy = &economyModels;
    LoadFrom(dataContainer.GetData<FullRefillBoosterData>());
}

bool FullRefillBoosterModel::CanBeOffered() const {
    const SuperNumber limit = economy->RefillLimitModel().Limit();
    // Without a positive limit there is no fraction to take, and the division below would have a
    // zero divisor.
    if (limit <= 0) return false;
    const float fraction = (resources->GetResourceValue(ResourceType::refill) / limit).ToFraction();
    // At 20 percent and a limit of 150, a refill of 25 (about 0.17) allows the offer and one of 45
    // (0.3) does not.
    return fraction <= static_cast<float>(minRefillPercent) / 100;
}

void FullRefillBoosterModel::Grant(bool /*isForAds*/) {
    resources->SetResource(ResourceType::refill, economy->RefillLimitModel().Limit());
}

void FreeGrowBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    DescribeDurations(archive);
    DescribeCost(archive);
    DescribeTimers(archive);
}

void FreeGrowBoosterModel::Load(DataContainer& dataContainer, EconomyModelContainer& economyModels) {
    // Must be set before `LoadFrom`, which reaches `AfterApply` and uses it there.
    economy = &economyModels;
    LoadFrom(dataContainer.GetData<FreeGrowBoosterData>());
}

void FreeGrowBoosterModel::StartEffect(float seconds) {
    economy->GrowAntModel().SetFree(true);
    BoosterModel::StartEffect(seconds);
}

void FreeGrowBoosterModel::StopEffect() {
    economy->GrowAntModel().SetFree(false);
}

void FreeGrowBoosterModel::AfterApply() {
    // Changing location does not call `StopEffect`, so false has to be written too, or a run in
    // the location left behind would keep growing free here.
    economy->GrowAntModel().SetFree(IsActive());
}

void AntSpeedBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    DescribeDurations(archive);
    DescribeCost(archive);
    DescribeTimers(archive);
    Setting(archive, "speedMultiplier", speedMultiplier, RemoteRange::Positive());
}

void AntSpeedBoosterModel::Construct(RemoteConfigSource& source, Time& frameTime, AntModel& ants) {
    antModel = &ants;
    BoosterModel::Construct(source, frameTime);
}

void AntSpeedBoosterModel::Load(DataContainer& dataContainer) {
    LoadFrom(dataContainer.GetData<AntSpeedBoosterData>());
}

bool AntSpeedBoosterModel::CanBeOffered() const {
    return !antModel->IsSpeedBought();
}

void AntSpeedBoosterModel::StartEffect(float seconds) {
    // The multiplier is saved with the run, so a resumed run keeps the one it began with: started
    // at 2, it goes on at 2 even if the setting has become 3.
    Entry().Multiplier = speedMultiplier;
    BoosterModel::StartEffect(seconds);
    antModel->SetBoosterSpeedMultiplier(Entry().Multiplier);
}

void AntSpeedBoosterModel::StopEffect() {
    // Put back in the entry as well, since `BeforeApply` hands the saved value to the ants even
    // when no run is left.
    Entry().Multiplier = 1;
    antModel->SetBoosterSpeedMultiplier(1);
}

void AntSpeedBoosterModel::BeforeApply() {
    // A run that was going on before a restart or in the location left behind.
    antModel->SetBoosterSpeedMultiplier(Entry().Multiplier);
}

void AntSpeedBoosterModel::AfterApply() {
    // Applying happens at every change of location, and the test keeps one subscription rather
    // than adding another each time. It also listens again after `PurchaseCheck` has dropped it.
    if (!listening) listening = antModel->OnSpeedChangeAction.Subscribe([this] { PurchaseCheck(); });
}

void AntSpeedBoosterModel::PurchaseCheck() {
    // A bought speed and the booster do not stack.
    if (!antModel->IsSpeedBought() || !(IsSelected() || IsActive())) return;
    // Dropped before the booster is stopped: `StopEffect` sets the speed multiplier while the run
    // still counts as active, and a speed event raised by that would otherwise lead back in here.
    listening.Reset();
    DeactivateBooster();
}

void AntPowerBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    DescribeDurations(archive);
    Setting(archive, "maxDuration", maxDuration, RemoteRange::Positive());
    Setting(archive, "powerMultiplier", powerMultiplier, RemoteRange::Positive());
    DescribeCost(archive);
    DescribeTimers(archive);
}

void AntPowerBoosterModel::Load(DataContainer& dataContainer, EconomyModelContainer& economyModels) {
    economy = &economyModels;
    LoadFrom(dataContainer.GetData<AntPowerBoosterData>());
}

void AntPowerBoosterModel::StartEffect(float seconds) {
    // Adds to what is left, up to the cap: 580 s plus 50 with a cap of 600 gives 600, and the
    // other 30 are lost. From 0 it is simply the new length.
    Entry().Duration = std::min(Entry().Duration + seconds, maxDuration);
    economy->AntPowerModel().SetBoosterMultiplier(powerMultiplier);
}

void AntPowerBoosterModel::StopEffect() {
    economy->AntPowerModel().SetBoosterMultiplier(1);
}

void AntPowerBoosterModel::BeforeApply() {
    BoosterLocalData& state = Entry();
    // Has to happen before `ApplyEntry` refills the offer, after which a finished entry can't be
    // told from a live one. Left selected, it would come back as an offer that the scheduler never
    // picked.
    if (state.Cooldown <= 0 && state.OfferDuration <= 0 && state.Duration <= 0) state.IsSelected = false;
}

void AntPowerBoosterModel::AfterApply() {
    // Worked out from the time left, with no multiplier saved, so a resumed run takes the present
    // setting, unlike the speed booster. Writing 1 otherwise clears what another location's run
    // had set.
    economy->AntPowerModel().SetBoosterMultiplier(Entry().Duration > 0 ? powerMultiplier : 1);
}

}  // namespace boosters
