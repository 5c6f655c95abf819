#pragma once

#include "core/saves/saveable_base.h"
#include "engine/di/roles.h"
#include "shop/fwd.h"

namespace shop {

class OfferModel;

/// The offer scheduler's wait, which counts frame time only.
struct AllOfferSaveData : SaveableBase {
    float CooldownTimer = 0;

    void Describe(Archive& archive) override { archive.Field("CooldownTimer", CooldownTimer); }
};

/// Decides when the next timed offer is shown: once the colony has enough ants and the player knows the basics, it
/// waits out the global cooldown and selects the first offer that is free to appear, up to the container's limit.
/// One for the interface's scene.
class AllOfferController : public ITickable, public IDisposable {
public:
    static constexpr float BASE_COOLDOWN = 10;

    AllOfferController(DataContainer& dataContainer, BoosterModelContainer& boosterContainer,
                       EconomyModelContainer& economy, AntWorldController& world, StarterPackModel& starterPack,
                       SaleOfferModel& sale, Time& time);

    void Tick() override;
    void Dispose() override { subscriptions.Clear(); }

    /// Highest priority first; the starter pack first of equals.
    const std::vector<OfferModel*>& Offers() const { return offers; }
    const std::vector<OfferModel*>& SelectedOffers() const { return selectedOffers; }
    void RemoveSelectedOffer(BaseBooster& offer);

private:
    BoosterModelContainer& boosterContainer;
    EconomyModelContainer& economy;
    AntWorldController& world;
    Time& time;
    AllOfferSaveData& data;
    const TutorSaveData& tutorData;
    std::vector<OfferModel*> offers;
    std::vector<OfferModel*> selectedOffers;
    Subscriptions subscriptions;
};

}  // namespace shop
