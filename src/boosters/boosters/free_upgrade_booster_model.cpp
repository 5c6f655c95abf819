/*
 * Moves one saved entry per location through a cycle: cool-down, offer ready, offer selected and
 * counting down, free levels in use, and cool-down again. `Load` or `ChangeSaveData` picks the
 * entry and `ApplyEntry` rebuilds the state that is not saved from it. `Tick` runs the timers,
 * while the end of the free levels is noticed through the upgrade's own change event. Both a
 * rejection and a completed offer finish in `Deselect`.
 */
#include "boosters/boosters/free_upgrade_booster_model.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "core/saves/data_container.h"
#include "engine/base/time.h"
#include "services/ads/custom_ads_service.h"

namespace boosters {

namespace {

// The order must match `economy->Upgrades()`, because names and upgrades are matched by index. The
// strings are also written to the save: a changed one would send an entry that still holds the old
// name down the reset branch of `ApplyEntry`.
constexpr std::array<std::string_view, 4> UpgradeNames = {"Game.Economy.TapFoodModel", "Game.Economy.AntPowerModel",
                                                          "Game.Economy.RefillLimitModel",
                                                          "Game.Economy.RefillSpeedModel"};

}  // namespace

std::string_view FreeUpgradeBoosterModel::UpgradeName(int index) {
    // `at` throws for an index outside 0 to 3.
    return UpgradeNames.at(static_cast<std::size_t>(index));
}

void FreeUpgradeBoosterModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    archive.Remote("freeClicksCount", freeClicksCount, "FreeUpgrade_freeClicksCount");
    archive.Remote("offerDuration", offerDuration, "FreeUpgrade_offerDuration", RemoteRange::Positive());
    archive.Remote("acceptCooldown", acceptCooldown, "FreeUpgrade_acceptCooldown");
    archive.Remote("rejectCooldown", rejectCooldown, "FreeUpgrade_rejectCooldown");
}

void FreeUpgradeBoosterModel::Construct(RemoteConfigSource& source, Time& frameTime) {
    time = &frameTime;
    BaseBooster::Construct(source);
}

void FreeUpgradeBoosterModel::Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider,
                                   CustomAdsService& ads, EconomyModelContainer& economyModels) {
    resources = &resourceProvider;
    adsService = &ads;
    economy = &economyModels;
    save = &dataContainer.GetData<FreeUpgradeBoosterData>();
    entry = &save->GetSave(save->LastLocationID);
    ApplyEntry();
}

// Picks the highest cost above the food in hand, or null if everything is affordable. With 100
// food and costs of 80, 150 and 400 it returns the one at 400. A cost equal to the food counts as
// affordable, and of two equal costs the earlier upgrade wins.
BaseUpgrade* FreeUpgradeBoosterModel::DearestOutOfReach() const {
    const SuperNumber food = resources->GetResourceValue(ResourceType::food);
    BaseUpgrade* dearest = nullptr;
    for (BaseUpgrade* upgrade : economy->Upgrades()) {
        if (upgrade->Cost() > food && (!dearest || upgrade->Cost() > dearest->Cost())) dearest = upgrade;
    }
    return dearest;
}

bool FreeUpgradeBoosterModel::IsAvailable() const {
    // `entry` is null until `Load` has run, and the booster then counts as unavailable.
    return entry && adsService->IsRewardedAvailable() && !adsService->IsRewardFree() && entry->OfferDuration > 0 &&
           entry->Cooldown <= 0 && DearestOutOfReach();
}

void FreeUpgradeBoosterModel::SelectBooster() {
    BaseUpgrade* upgrade = DearestOutOfReach();
    // The food may have changed since `IsAvailable` was asked, so the search is repeated and may
    // find nothing.
    if (!upgrade) return;
    const auto upgrades = economy->Upgrades();
    const auto index = std::find(upgrades.begin(), upgrades.end(), upgrade) - upgrades.begin();
    currentUpgrade = upgrade;
    // The name is saved rather than the pointer, so that `ApplyEntry` can find the upgrade again.
    entry->Upgrade = std::string(UpgradeName(static_cast<int>(index)));
    entry->IsSelected = true;
    OnBecomeAvailable();
}

void FreeUpgradeBoosterModel::ChangeSaveData(const std::string& location) {
    // The entry is switched and applied before the event, so listeners read the new location's
    // state.
    entry = &save->GetSave(location);
    ApplyEntry();
    OnLocationChange();
}

void FreeUpgradeBoosterModel::ApplyEntry() {
    onPause = false;
    // Drops the subscription and the pointer that belonged to the previous entry.
    Watch(nullptr);
    if (!entry->Upgrade.empty()) {
        const auto upgrades = economy->Upgrades();
        const auto named = std::find(UpgradeNames.begin(), UpgradeNames.end(), entry->Upgrade);
        if (named != UpgradeNames.end()) {
            Watch(upgrades.at(static_cast<std::size_t>(named - UpgradeNames.begin())));
        } else {
            // An unknown name cannot be restored, so the entry is put in the state that follows a
            // completed offer, cool-down included.
            entry->Cooldown = acceptCooldown;
            entry->OfferDuration = 0;
            entry->Upgrade.clear();
            entry->IsActivated = false;
            entry->IsSelected = false;
        }
    }
    // A new entry has both timers at 0 and gets a full offer at once, without a cool-down first.
    if (entry->Cooldown <= 0 && entry->OfferDuration <= 0) entry->OfferDuration = offerDuration;
    isLoaded = true;
}

void FreeUpgradeBoosterModel::Watch(BaseUpgrade* upgrade) {
    // One subscription is held at a time; the old one goes before the new one is made.
    watching.Reset();
    currentUpgrade = upgrade;
    if (upgrade) watching = upgrade->OnDataChange.Subscribe([this] { CompleteCheck(); });
}

void FreeUpgradeBoosterModel::Tick() {
    if (IsIdle()) return;
    if (entry->Cooldown > 0) {
        entry->Cooldown -= time->delta;
        // The offer is refilled in the frame in which the cool-down ends: with 0.01 s left and a
        // delta of 0.016, it has its full time at once.
        if (entry->Cooldown <= 0) entry->OfferDuration = offerDuration;
    }
    // An offer that is not selected keeps its time; the countdown also stands still during a pause
    // and while free levels are in use.
    if (!entry->IsSelected || entry->IsActivated || onPause) return;
    // Clamped so that listeners get 0 and not a negative time; the same frame then rejects the
    // offer, with the same cool-down as a refusal by the player.
    entry->OfferDuration = std::max(0.f, entry->OfferDuration - time->delta);
    OnOfferDurationUpdate(entry->OfferDuration);
    if (entry->OfferDuration <= 0) Reject();
}

void FreeUpgradeBoosterModel::ActivateBooster() {
    if (!currentUpgrade || !entry->IsSelected) return;
    entry->IsActivated = true;
    entry->OfferDuration = 0;
    BaseUpgrade* upgrade = currentUpgrade;
    // The upgrade itself keeps count of the free levels; this model just asks `IsFree` after each
    // change.
    upgrade->SetFree(freeClicksCount);
    Watch(upgrade);
    OnActivate();
}

void FreeUpgradeBoosterModel::CompleteCheck() {
    // Runs on every data change of the watched upgrade, so it must let those pass that leave free
    // levels over.
    if (currentUpgrade && !currentUpgrade->IsFree()) DeactivateBooster();
}

void FreeUpgradeBoosterModel::DeactivateBooster() {
    entry->IsActivated = false;
    entry->Cooldown = acceptCooldown;
    // With no offer time left, the next offer starts when `Tick` sees the cool-down end.
    entry->OfferDuration = 0;
    Watch(nullptr);
    Deselect();
}

void FreeUpgradeBoosterModel::Reject() {
    entry->Cooldown = rejectCooldown;
    Deselect();
}

void FreeUpgradeBoosterModel::Deselect() {
    Watch(nullptr);
    entry->Upgrade.clear();
    entry->IsSelected = false;
    // Raised last, when the entry is already cleared, so a listener that asks `IsSelected` gets
    // false.
    OnTimeOut(*this);
}

}  // namespace boosters
