/*
 * Ties one offer's button to its model: the model's events show the button, update its timer and
 * hide it, and a press opens the offer's popup. Construct picks the model by the configured name
 * and subscribes to it, and Start then finds the slot container and puts a running offer back in
 * its saved slot. The isInSlot flag records whether this button holds a slot, and both taking and
 * leaving one depend on it. A starter pack that the player has not yet been introduced to can also
 * open its popup by itself on a level-up.
 */
#include "shop/offers/offer_button.h"

#include "boosters/boosters/all_booster_controller.h"
#include "boosters/boosters/booster_slot_container.h"
#include "colony/economy/economy_model_container.h"
#include "colony/economy/grow_ant_model.h"
#include "colony/screens/common/screen_flow.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "shop/offers/offer_models.h"
#include "shop/offers/starter_pack_window.h"
#include "shop/popups/sale_popup.h"

namespace shop {

void OfferButtonView::OnLoad() {
    timerGroup = Find("timerGroup");
    timer = Find<Text>("timerGroup/timer");
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe([this] { OnButtonClick(); });
}

void OfferButtonView::ShowTimer(bool show) {
    timerGroup->SetActive(show);
}

void OfferButtonView::Timer(const std::string& time) {
    timer->SetText(time);
}

void OfferButtonController::Describe(Archive& archive) {
    archive.Field("offer", offer);
    archive.Field("slots", slotsName);
}

void OfferButtonController::OnLoad() {
    view = Find<OfferButtonView>("button");
}

void OfferButtonController::Construct(SaleOfferModel& sale, StarterPackModel& starter, ScreenFlow& flow,
                                      EconomyModelContainer& economy, AllBoosterController& boosterController) {
    if (offer == "Sale") {
        model = &sale;
    } else if (offer == "StarterPack") {
        // Setting starterPack as well marks the kind of offer: ShowPopUp chooses its window by it,
        // and the level-up check below needs it.
        model = starterPack = &starter;
    } else {
        GetNode().Reject(fmt::format("names no offer \"{}\"", offer));
    }
    this->flow = &flow;
    growModel = &economy.GrowAntModel();
    this->boosterController = &boosterController;

    subscriptions += view->OnButtonClick.Subscribe([this] { ShowPopUp(); });
    subscriptions += model->OnBecomeAvailable.Subscribe([this] { SetAvailable(); });
    subscriptions += model->OnTimeOut.Subscribe([this](BaseBooster&) { Hide(); });
    subscriptions += model->OnDurationUpdate.Subscribe([this](const std::string& time) { view->Timer(time); });
    subscriptions += model->OnActivate.Subscribe([this] { Hide(); });
    // This subscription is kept apart from the others so that it can be dropped alone once the
    // popup has been forced.
    if (starterPack && !starterPack->IsTutorComplete())
        levelUps = growModel->OnLevelUp.Subscribe([this] { ForceShowCheck(); });
}

void OfferButtonController::Start() {
    slots = GetNode().Parent()->Find<BoosterSlotContainer>(slotsName);
    // The offer is the same in every location: it keeps its slot when the boosters' slots are freed.
    subscriptions += slots->OnReset.Subscribe([this] {
        // The flag has to be cleared first, because SetInSlot returns at once while it is true. A
        // button that held no slot stays out.
        if (!std::exchange(isInSlot, false)) return;
        SetInSlot(true);
    });
    view->SetActive(false);
    ActivationCheck();
    // An offer that was already running asks for its saved slot, unlike one that has just become
    // available, which gets a new one.
    if (IsShown()) SetInSlot(true);
}

bool OfferButtonController::IsShown() const {
    // A bought sale keeps its scheduler place until its period ends, but its button is gone for good.
    return model->IsSelected() && !model->IsPurchased();
}

void OfferButtonController::ActivationCheck() {
    // A purchased offer fails IsShown, so its button stays hidden even while the model is still
    // selected.
    view->SetActive(IsShown());
    view->ShowTimer(model->IsActive());
    view->Timer(model->Duration());
}

void OfferButtonController::SetAvailable() {
    ActivationCheck();
    SetInSlot(false);
}

void OfferButtonController::SetInSlot(bool isLoaded) {
    // A repeated call must not claim a second slot, since the save has room for only one index and
    // Hide frees only that one.
    if (isInSlot) return;
    int index = model->Save().SlotIndex;
    Node& slot = isLoaded ? slots->SetInSavedSlot(index) : slots->SetInNewSlot(index);
    // The index is written back after the container has handled it, so that Hide and a later
    // restore use the same slot.
    model->Save().SlotIndex = index;
    isInSlot = true;
    view->GetNode().SetParent(slot, false);
    view->SetActive(true);
}

// Both time-out and activation lead here. A second call finds isInSlot false and frees nothing.
void OfferButtonController::Hide() {
    view->SetActive(false);
    // Only a slot that this button holds is freed: another button may have taken the same index since.
    if (isInSlot) slots->LeaveSlot(model->Save().SlotIndex);
    isInSlot = false;
}

void OfferButtonController::ShowPopUp() {
    // The starter pack's window opens whether or not the offer is selected, while the sale's needs
    // a selected offer.
    if (starterPack) {
        tasks.Run(flow->ShowModal<StarterPackWindowController>());
    } else if (model->IsSelected()) {
        tasks.Run(flow->ShowModal<SalePopupController>());
    }
}

void OfferButtonController::ForceShowCheck() {
    // Returning here keeps the subscription, so the check is made again on the next level-up. With
    // a minimum of 20 ants, a level-up at 19 does nothing and one at 20 passes this part.
    if (growModel->AntCount() < starterPack->MinAntCount() || starterPack->IsTutorComplete() ||
        !boosterController->IsBecomeAvailable()) {
        return;
    }
    // A pack that is bought or switched off is not pressed on the player.
    if (starterPack->IsPurchased() || !starterPack->IsEnabled()) return;
    levelUps = {};
    // Marked complete before the popup opens, so a button constructed later for this model does
    // not subscribe to level-ups and force it again.
    starterPack->CompleteTutor();
    ShowPopUp();
}

}  // namespace shop
