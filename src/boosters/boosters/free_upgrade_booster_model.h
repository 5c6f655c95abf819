#pragma once

#include "boosters/boosters/base_booster.h"
#include "boosters/boosters/booster_save_data.h"

namespace boosters {

/// A few free levels of the dearest upgrade that the colony cannot afford yet, for a video. It has no window and no
/// slot: a badge on that upgrade's button shows it. It is offered only while videos are to be had and are not free,
/// and once accepted it lasts until the free levels are used up.
class FreeUpgradeBoosterModel : public BaseBooster, public IDisposable {
public:
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, Time& frameTime);
    void Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider, CustomAdsService& ads,
              EconomyModelContainer& economy);

    /// The saved names of the upgrades, in the economy's order.
    static std::string_view UpgradeName(int index);

    bool IsAvailable() const override;
    bool IsSelected() const override { return entry && entry->IsSelected; }
    void SelectBooster() override;
    void ChangeSaveData(const std::string& location) override;
    void Tick() override;
    void Dispose() override { watching.Reset(); }

    bool IsActive() const { return entry->IsActivated; }
    /// The whole time an offer stays up.
    float OfferDuration() const { return offerDuration; }
    int FreeClicksCount() const { return freeClicksCount; }
    /// The saved name of the upgrade on offer, empty for none.
    const std::string& Upgrade() const { return entry->Upgrade; }

    /// After a video that was watched.
    void ActivateBooster();
    void Reject();
    /// While its video plays, so that the offer cannot run out under it.
    void PauseOffer(bool pause) { onPause = pause; }

    Event<> OnBecomeAvailable;
    Event<> OnActivate;
    /// With the seconds left.
    Event<float> OnOfferDurationUpdate;

private:
    void ApplyEntry();
    void Watch(BaseUpgrade* upgrade);
    void CompleteCheck();
    void DeactivateBooster();
    void Deselect();
    BaseUpgrade* DearestOutOfReach() const;

    int freeClicksCount = 3;
    float offerDuration = 60;
    float acceptCooldown = 60;
    float rejectCooldown = 60;

    Time* time = nullptr;
    GameResourceProvider* resources = nullptr;
    CustomAdsService* adsService = nullptr;
    EconomyModelContainer* economy = nullptr;
    FreeUpgradeBoosterData* save = nullptr;
    FreeUpgradeLocalData* entry = nullptr;
    BaseUpgrade* currentUpgrade = nullptr;
    Subscription watching;
    bool onPause = false;
};

}  // namespace boosters
