/*
 * Holds the catalogue of skins, draws cards by weight, and writes unlocks into the saved record.
 * Construct sorts the catalogue and collects the paid skins before Load attaches the record and
 * services. GetCards draws a whole batch, hands it to AddCards and remembers what was unlocked,
 * which SetUserChoose later announces. Purchases and loans take a shorter way through
 * NoteUnlocked. Tick separately runs the timer that ActivateTimer starts.
 */
#include "boosters/skins/skins_model.h"

#include "colony/resources/game_resource_provider.h"
#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "services/ads/custom_ads_service.h"
#include "services/analytics/game_analytics.h"

namespace boosters {

void SkinsModel::SkinSettings::Describe(Archive& archive) {
    archive.Field("skin", Skin);
    archive.Field("cardsToUnlock", CardsToUnlock);
    archive.Field("positionInShop", PositionInShop);
    archive.Field("frameColor", Frame);
    archive.Field("weight", Weight);
    archive.Field("doubleFood", DoubleFood);
    archive.Field("doubleSpeed", DoubleSpeed);
    archive.Field("product", Product);
    archive.Field("name", Name);
}

void SkinsModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Remote("cardsForAds", cardsForAds, "SkinsShopCardsForAds");
    archive.Remote("adsCountToStartTimer", adsCountToStartTimer, "SkinsShopAdsCountToStartTimer");
    archive.Remote("allowedTimeIntervalForAdsInARow", allowedTimeIntervalForAdsInARow,
                   "SkinsShopAllowedTimeIntervalForAdsInARow");
    archive.Remote("adsTimerTime", adsTimerTime, "SkinsShopAdsTimerTime", RemoteRange::Positive());
    archive.Remote("adsTimerTimeWithFreeReward", adsTimerTimeWithFreeReward, "SkinsShopAdsTimerTimeWithFreeReward",
                   RemoteRange::Positive());
    archive.Remote("cardsForGems", cardsForGems, "SkinsShopCardsForGems");
    archive.Remote("gemsPrice", gemsPrice, "SkinsShopGemsPrice");
    archive.Field("skins", skins);
}

void SkinsModel::Construct(RemoteConfigSource& source, Random& random, GameClock& gameClock,
                           DataContainer& dataContainer, GameResourceProvider& resourceProvider, CustomAdsService& ads,
                           GameAnalytics& gameAnalytics) {
    BasicRemoteConfig::Construct(source);
    this->random = &random;
    clock = &gameClock;
    // Must come before anything asks for settings: FindSettings returns pointers into this vector,
    // and one of them is cached, so reordering it later would leave them on the wrong skin. Equal
    // positions keep the order of the catalogue.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const auto& a, const auto& b) { return a.PositionInShop < b.PositionInShop; });
    for (const SkinSettings& entry : skins) {
        if (entry.IsPaid()) paidSkins.push_back(entry.Skin);
    }
    Load(dataContainer, resourceProvider, ads, gameAnalytics);
}

void SkinsModel::Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider, CustomAdsService& ads,
                      GameAnalytics& gameAnalytics) {
    adsService = &ads;
    analytics = &gameAnalytics;
    data = &dataContainer.GetData<SkinsData>();
    // A save may name a skin that the catalogue lacks, and SettingsOf would then fail on each look
    // at the current skin.
    if (!FindSettings(data->SelectedSkin)) data->SelectedSkin = AntSkin::Default;
    // The handler multiplies the factor it is given, so a skin with double food turns 1.5 into 3
    // and others leave it alone.
    multiplying =
        resourceProvider.FoodMultipliers.Subscribe([this](float& factor) { factor *= GetFoodMultiplierValue(); });
}

void SkinsModel::Tick() {
    if (!timerEnd) return;
    const auto left = static_cast<float>(*timerEnd - clock->UtcNow());
    OnTimerUpdate(left);
    if (left > 0) return;
    // Cleared before the event, so that a handler may call ActivateTimer again without its new end
    // being wiped.
    timerEnd.reset();
    OnTimerEnd();
}

void SkinsModel::ActivateTimer(float seconds) {
    timerEnd = clock->UtcNow().AddSeconds(seconds);
}

int SkinsModel::AdsTimerTime() const {
    return adsService->IsRewardFree() ? adsTimerTimeWithFreeReward : adsTimerTime;
}

const SkinsModel::SkinSettings* SkinsModel::FindSettings(AntSkin skin) const {
    const auto found = std::find_if(skins.begin(), skins.end(), [&](const auto& entry) { return entry.Skin == skin; });
    return found == skins.end() ? nullptr : &*found;
}

const SkinsModel::SkinSettings& SkinsModel::SettingsOf(AntSkin skin) const {
    if (const SkinSettings* entry = FindSettings(skin)) return *entry;
    Fail("The catalogue has no skin {}", static_cast<int>(skin));
}

const SkinsModel::SkinSettings& SkinsModel::GetCurrentSkinSettings() {
    // Looked up once and kept until OnSkinChanged drops it, so a change of SelectedSkin without
    // that call would go on using the old skin's settings.
    if (!currentSkinSettings) currentSkinSettings = &SettingsOf(data->SelectedSkin);
    return *currentSkinSettings;
}

std::optional<AntSkin> SkinsModel::DrawCard() const {
    int total = 0;
    std::vector<const SkinSettings*> candidates;
    for (const SkinSettings& entry : skins) {
        if (!data->SkinsProgress[entry.Skin].IsLocked()) continue;
        // Locked skins that take no cards still add their weight here, and that share of the draws
        // yields nothing. With candidates of 10 and 30 and another 60 outside them, the total is
        // 100: a draw of 5 gives the first, 30 the second, and 70 passes their sum of 40 and gives
        // none.
        total += entry.Weight;
        if (entry.CardsToUnlock > 0 && entry.Weight > 0) candidates.push_back(&entry);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](auto* a, auto* b) { return a->Weight < b->Weight; });

    const float drawn = random->Value() * static_cast<float>(total);
    int sum = 0;
    for (const SkinSettings* entry : candidates) {
        sum += entry->Weight;
        if (static_cast<float>(sum) >= drawn) return entry->Skin;
    }
    return std::nullopt;
}

void SkinsModel::GetCards(bool forAds) {
    isForAds = forAds;
    SkinCards cards;
    for (int i = 0; i < (forAds ? cardsForAds : cardsForGems); ++i) {
        // The whole batch is drawn before any card is added, so a skin that it completes stays in
        // the draw to the end and may get more cards than it needs.
        if (const auto skin = DrawCard()) ++cards[*skin];
    }
    // Otherwise SetUserChoose would announce a skin from an earlier draw. If one batch completes
    // several, the last is kept.
    unlockedSkin.reset();
    for (const auto& [skin, count] : cards) {
        if (AddCards(skin, count, forAds)) unlockedSkin = skin;
    }
    OnGetCards(cards);
}

bool SkinsModel::AddCards(AntSkin skin, int count, bool forAds) {
    SkinProgress& progress = data->SkinsProgress[skin];
    int& held = forAds ? progress.CardsForAds : progress.CardsForGems;
    // Added in 64 bits and capped, since the sum could overflow an int.
    held = static_cast<int>(std::min<std::int64_t>(std::int64_t{held} + count, std::numeric_limits<int>::max()));
    if (progress.GetTotalCards() < SettingsOf(skin).CardsToUnlock) return false;
    progress.IsUnlocked = true;
    analytics->SkinOpened(skin);
    return true;
}

void SkinsModel::BuySkin(AntSkin skin) {
    isForAds = false;
    UnlockSkin(skin);
    // The count of 0 lists the skin for the subscribers although no cards were drawn.
    OnGetCards(SkinCards{{skin, 0}});
}

void SkinsModel::UnlockSkin(AntSkin skin) {
    SkinProgress& progress = data->SkinsProgress[skin];
    // Below none when the videos brought more than enough; a damaged save may hold any count.
    const std::int64_t topUp = std::int64_t{SettingsOf(skin).CardsToUnlock} - progress.CardsForAds;
    // Makes the total match the price in cards: at 50 cards with 20 from videos this becomes 30,
    // and with 60 from videos it becomes -10.
    progress.CardsForGems = static_cast<int>(
        std::clamp<std::int64_t>(topUp, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    progress.IsUnlocked = true;
    data->SelectedSkin = skin;
    NoteUnlocked(skin);
}

void SkinsModel::UnlockSkinTemporary(AntSkin skin, bool selectSkin) {
    data->SkinsProgress[skin].IsUnlockedTemporary = true;
    NoteUnlocked(skin);
    // The loan itself leaves SelectedSkin alone; with selectSkin the choice is only announced
    // through the two events.
    if (!selectSkin) return;
    OnUserChoose(skin, false);
    OnTemporarySkinSelected(skin);
}

void SkinsModel::NoteUnlocked(AntSkin skin) {
    // Drops the cached settings, which may still be those of the skin selected before.
    OnSkinChanged();
    unlockedSkin = skin;
    analytics->SkinOpened(skin);
}

}  // namespace boosters
