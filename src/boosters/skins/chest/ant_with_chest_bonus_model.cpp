/*
 * Counts a saved cooldown down to the next chest, picks the skin that its cards go to and grants
 * them through the skins model. When the time is up, Tick pauses itself and raises OnTimerEnd.
 * Reject sets the cooldown for a miss and resumes at once, while SetUserChoose sets the one for a
 * taken chest and leaves the pause to Unpause. GetCardType has to run before GetCards, which
 * credits whichever skin was picked last.
 */
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"

#include "colony/tutorials/tutor_save_data.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "services/ads/custom_ads_service.h"

namespace boosters {

void AntWithChestBonusModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Remote("cardsForAds", cardsForAds, "AntWithChestCardsForAds");
    archive.Remote("cooldownClicked", cooldownClicked, "AntWithChestCooldownClicked");
    // The server's key has a Cyrillic Es in place of this C.
    archive.Remote("cooldownMissed", cooldownMissed, "AntWithChest\u0421ooldownMissed");
    archive.Remote("cardsForGems", cardsForGems, "AntWithChestCardsForGems");
    archive.Remote("gemsPrice", gemsPrice, "AntWithChestGemsPrice");
    archive.Remote("noThanksDelay", noThanksDelay, "AntWithChestSkipDelay");
    archive.Remote("antSpeed", antSpeed, "AntWithChestSpeed", RemoteRange::Positive());
}

void AntWithChestBonusModel::Construct(RemoteConfigSource& source, Random& random, Time& time,
                                       DataContainer& dataContainer, SkinsModel& skins, CustomAdsService& ads) {
    BasicRemoteConfig::Construct(source);
    this->random = &random;
    this->time = &time;
    Load(dataContainer, skins, ads);
}

void AntWithChestBonusModel::Load(DataContainer& dataContainer, SkinsModel& skins, CustomAdsService& ads) {
    skinsModel = &skins;
    adsService = &ads;
    data = &dataContainer.GetData<AntWithChestBonusData>();
    skinsData = &dataContainer.GetData<SkinsData>();
    tutorData = &dataContainer.GetData<TutorSaveData>();
    isPaused = false;
}

void AntWithChestBonusModel::Tick() {
    // Checked before the pause, so the event is raised even while paused, and the cooldown stands
    // still meanwhile.
    if (adsService->IsNoAds() || adsService->IsRewardFree()) return OnDisableBonus();
    if (isPaused || !tutorData->IsComplete) return;
    data->Cooldown -= time->delta;
    // With no subscriber the cooldown goes on falling below zero, and the chest comes due in the
    // first tick after one appears.
    if (data->Cooldown > 0 || !OnTimerEnd.HasHandlers()) return;
    // Set before the event, so that a handler that calls Reject or Unpause has the last word. Set
    // after it, the pause would undo their work.
    isPaused = true;
    OnTimerEnd();
}

std::vector<AntSkin> AntWithChestBonusModel::NearestFreeSkins() const {
    std::vector<AntSkin> nearest;
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [skin, progress] : skinsData->SkinsProgress) {
        const SkinsModel::SkinSettings* entry = skinsModel->FindSettings(skin);
        if (!progress.IsLocked() || !entry || entry->IsPaid()) continue;
        const int missing = entry->CardsToUnlock - progress.GetTotalCards();
        // With 5, 3 and 3 cards missing, the first skin is listed, the second clears the list and
        // takes its place, and the third joins it as a tie.
        if (missing < fewest) nearest.clear();
        fewest = std::min(fewest, missing);
        if (missing == fewest) nearest.push_back(skin);
    }
    return nearest;
}

bool AntWithChestBonusModel::HasCardsToGive() const {
    return !NearestFreeSkins().empty();
}

AntSkin AntWithChestBonusModel::GetCardType() {
    const std::vector<AntSkin> nearest = NearestFreeSkins();
    return antSkin = nearest.empty() ? AntSkin::Default : random->Pick(nearest);
}

void AntWithChestBonusModel::GetCards(bool forAds, int count) {
    isForAds = forAds;
    skinsModel->AddCards(antSkin, count, forAds);
    OnGetCards(SkinCards{{antSkin, count}});
}

void AntWithChestBonusModel::Reject() {
    data->Cooldown = static_cast<float>(cooldownMissed);
    isPaused = false;
}

void AntWithChestBonusModel::SetUserChoose() {
    StartClickedCooldown();
    OnUserChoose(isForAds);
}

}  // namespace boosters
