#pragma once

#include "boosters/skins/skins_data.h"
#include "colony/ants/ant_skins_container.h"
#include "engine/di/roles.h"
#include "services/remote_config/basic_remote_config.h"

namespace boosters {

enum class FrameColor { Blue = 0, Green = 1, Orange = 2 };

/// The catalogue of skins, the draw of their cards, and their unlocking. One for the colony's scene.
class SkinsModel : public BasicRemoteConfig, public ISkinSelection, public ITickable {
public:
    struct SkinSettings {
        AntSkin Skin = AntSkin::Default;
        int CardsToUnlock = 0;
        int PositionInShop = 0;
        FrameColor Frame = FrameColor::Blue;
        /// Its odds in a draw.
        int Weight = 0;
        bool DoubleFood = false;
        bool DoubleSpeed = false;
        /// The id of the product that sells it; empty for a free skin.
        std::string Product;
        /// What its term and its art are called.
        std::string Name;

        bool IsPaid() const { return !Product.empty(); }
        std::string NameTerm() const { return "skins.name." + Name; }
        /// Both the sprite of its card and the mesh of its preview.
        std::string Art() const { return "art/skins/" + Name; }
        void Describe(Archive& archive);
    };

    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, Random& random, GameClock& clock, DataContainer& dataContainer,
                   GameResourceProvider& resourceProvider, CustomAdsService& ads, GameAnalytics& gameAnalytics);
    void Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider, CustomAdsService& ads,
              GameAnalytics& gameAnalytics);
    void Tick() override;

    int CardsForAds() const { return cardsForAds; }
    int AdsCountToStartTimer() const { return adsCountToStartTimer; }
    int AllowedTimeIntervalForAdsInARow() const { return allowedTimeIntervalForAdsInARow; }
    int AdsTimerTime() const;
    int CardsForGems() const { return cardsForGems; }
    int GemsPrice() const { return gemsPrice; }

    /// In the order of the skins window.
    const std::vector<SkinSettings>& Skins() const { return skins; }
    const std::vector<AntSkin>& PaidSkins() const { return paidSkins; }
    /// Null for a skin that the catalogue lacks, where `SettingsOf` throws.
    const SkinSettings* FindSettings(AntSkin skin) const;
    const SkinSettings& SettingsOf(AntSkin skin) const;
    bool HasLockedFreeSkins() const { return data->HasLockedFreeSkins(paidSkins); }
    /// Null for a skin that the save does not know.
    const SkinProgress* Progress(AntSkin skin) const { return data->SkinsProgress.Find(skin); }

    AntSkin SelectedSkin() const override { return data->SelectedSkin; }
    bool HasDoubleSpeed(AntSkin skin) const override { return SettingsOf(skin).DoubleSpeed; }
    const SkinSettings& GetCurrentSkinSettings();
    /// For whoever changes the record's `SelectedSkin`.
    void OnSkinChanged() { currentSkinSettings = nullptr; }
    float GetFoodMultiplierValue() { return GetCurrentSkinSettings().DoubleFood ? 2 : 1; }

    /// One draw, which has been paid for.
    void GetCards(bool forAds);
    /// True if the skin is complete with these cards, and so unlocked.
    bool AddCards(AntSkin skin, int count, bool forAds);
    void BuySkin(AntSkin skin);
    /// Selects it too, but dressing the colony is left to the caller.
    void UnlockSkin(AntSkin skin);
    void UnlockSkinTemporary(AntSkin skin, bool selectSkin);
    void SetUserChoose() { OnUserChoose(unlockedSkin, isForAds); }

    /// Counts down the lock on draws for videos, on the game's clock, which also runs while the game is away.
    void ActivateTimer(float seconds);

    bool WindowShowing() const { return windowShowing; }
    void OnShowWindow() { windowShowing = true; }
    void OnHideWindow() { windowShowing = false; }

    /// With the seconds left.
    Event<float> OnTimerUpdate;
    Event<> OnTimerEnd;
    Event<const SkinCards&> OnGetCards;
    /// The player has taken a result: the skin that it unlocked, and whether a video paid for it.
    Event<std::optional<AntSkin>, bool> OnUserChoose;
    Event<AntSkin> OnTemporarySkinSelected;

private:
    std::optional<AntSkin> DrawCard() const;
    void NoteUnlocked(AntSkin skin);

    int cardsForAds = 0;
    int adsCountToStartTimer = 0;
    int allowedTimeIntervalForAdsInARow = 0;
    int adsTimerTime = 0;
    int adsTimerTimeWithFreeReward = 0;
    int cardsForGems = 0;
    int gemsPrice = 0;
    std::vector<SkinSettings> skins;

    CustomAdsService* adsService = nullptr;
    GameAnalytics* analytics = nullptr;
    Random* random = nullptr;
    GameClock* clock = nullptr;
    SkinsData* data = nullptr;
    Subscription multiplying;

    std::vector<AntSkin> paidSkins;
    const SkinSettings* currentSkinSettings = nullptr;
    std::optional<AntSkin> unlockedSkin;
    /// When the lock ends; none while no lock is counting down.
    std::optional<DateTime> timerEnd;
    bool isForAds = false;
    bool windowShowing = false;
};

}  // namespace boosters
