#pragma once

#include "boosters/skins/skins_model.h"

namespace colony {
struct TutorSaveData;
}

namespace boosters {

struct AntWithChestBonusData : SaveableBase {
    /// Seconds until the next chest comes.
    float Cooldown = 0;

    void Describe(Archive& archive) override { archive.Field("Cooldown", Cooldown); }
};

/// When an ant brings a chest, and what is in it. It is paused from the moment one is due until that one has been
/// taken, refused or missed. One for the colony's scene.
class AntWithChestBonusModel : public BasicRemoteConfig, public ITickable {
public:
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, Random& random, Time& time, DataContainer& dataContainer,
                   SkinsModel& skins, CustomAdsService& ads);
    void Load(DataContainer& dataContainer, SkinsModel& skins, CustomAdsService& ads);
    void Tick() override;

    int CardsForAds() const { return cardsForAds; }
    int CardsForGems() const { return cardsForGems; }
    int GemsPrice() const { return gemsPrice; }
    float NoThanksDelay() const { return noThanksDelay; }
    float AntSpeed() const { return antSpeed; }
    /// The skin that was chosen last.
    AntSkin Skin() const { return antSkin; }

    /// Whether a free skin is still locked, for cards to go to. Nothing offers cards without one.
    bool HasCardsToGive() const;
    /// Chooses one of the free skins that lack the fewest cards; with none left, the default skin.
    AntSkin GetCardType();
    /// Grants cards of the chosen skin.
    void GetCards(bool forAds, int count);
    /// The chest was refused or missed.
    void Reject();
    /// The player has taken the cards.
    void SetUserChoose();
    void StartClickedCooldown() { data->Cooldown = static_cast<float>(cooldownClicked); }
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }

    /// A chest is due.
    Event<> OnTimerEnd;
    Event<const SkinCards&> OnGetCards;
    /// Raised in every frame in which the player has bought their way out of ads.
    Event<> OnDisableBonus;
    /// With whether a video paid for the cards.
    Event<bool> OnUserChoose;

private:
    std::vector<AntSkin> NearestFreeSkins() const;

    int cardsForAds = 0;
    int cooldownClicked = 0;
    int cooldownMissed = 0;
    int cardsForGems = 0;
    int gemsPrice = 0;
    float noThanksDelay = 0;
    float antSpeed = 0;

    SkinsModel* skinsModel = nullptr;
    CustomAdsService* adsService = nullptr;
    Random* random = nullptr;
    Time* time = nullptr;
    AntWithChestBonusData* data = nullptr;
    const SkinsData* skinsData = nullptr;
    const TutorSaveData* tutorData = nullptr;

    AntSkin antSkin = AntSkin::Default;
    bool isForAds = false;
    bool isPaused = false;
};

}  // namespace boosters
