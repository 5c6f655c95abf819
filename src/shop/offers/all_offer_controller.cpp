/*
 * Picks timed offers one at a time, with a cooldown between them. Each tick passes a row of gates
 * before the cooldown runs down, and only then may the first free offer be selected. The list of
 * selected offers enforces the limit: selection adds to it, and an offer's time-out event takes
 * the offer out again.
 */
#include "shop/offers/all_offer_controller.h"

#include "boosters/boosters/booster_model_container.h"
#include "colony/economy/economy_model_container.h"
#include "colony/economy/grow_ant_model.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/world/ant_world_controller.h"
#include "core/saves/data_container.h"
#include "engine/base/time.h"
#include "shop/offers/offer_models.h"

namespace shop {

AllOfferController::AllOfferController(DataContainer& dataContainer, BoosterModelContainer& boosterContainer,
                                       EconomyModelContainer& economy, AntWorldController& world,
                                       StarterPackModel& starterPack, SaleOfferModel& sale, Time& time)
    : boosterContainer(boosterContainer),
      economy(economy),
      world(world),
      time(time),
      data(dataContainer.GetData<AllOfferSaveData>()),
      tutorData(dataContainer.GetData<TutorSaveData>()),
      offers{&starterPack, &sale} {
    // The sort is stable, so equal priorities keep the order of the initializer, with the starter
    // pack ahead of the sale.
    std::ranges::stable_sort(offers,
                             [](const OfferModel* a, const OfferModel* b) { return a->Priority() > b->Priority(); });
    for (OfferModel* offer : offers) {
        subscriptions += offer->OnTimeOut.Subscribe([this](BaseBooster& each) { RemoveSelectedOffer(each); });
        // Offers that are already selected count against the limit from the first tick.
        if (offer->IsSelected()) selectedOffers.push_back(offer);
    }
    // At least one second of waiting follows construction: a saved 0 becomes 1, while a saved 40
    // stays 40.
    data.CooldownTimer = std::max(1.f, data.CooldownTimer);
}

void AllOfferController::Tick() {
    if (!world.IsLoaded()) return;
    if (economy.GrowAntModel().AntCount() < boosterContainer.MinAntCountForOffers()) return;
    if (!tutorData.KnowsTheBasics()) return;
    // The wait stands still while a gate above is closed. The tick that uses it up also returns,
    // so selection comes on a later tick.
    if (data.CooldownTimer > 0) {
        data.CooldownTimer -= static_cast<float>(time.delta);
        return;
    }
    // The cooldown is already spent here, so a place that falls free can be filled on the next
    // tick.
    if (static_cast<int>(selectedOffers.size()) >= boosterContainer.MaxOfferCount()) return;
    const auto next = std::ranges::find_if(
        offers, [](const OfferModel* offer) { return !offer->IsSelected() && offer->IsAvailable(); });
    // With nothing to offer, the search is repeated after the base cooldown and not on every
    // frame.
    if (next == offers.end()) {
        data.CooldownTimer = BASE_COOLDOWN;
        return;
    }
    // Listed before it is selected, so a time-out set off by the selection would find it to
    // remove.
    selectedOffers.push_back(*next);
    (*next)->SelectBooster();
    data.CooldownTimer = boosterContainer.Cooldown();
}

void AllOfferController::RemoveSelectedOffer(BaseBooster& offer) {
    std::erase(selectedOffers, &offer);
}

}  // namespace shop
