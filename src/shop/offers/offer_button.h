#pragma once

#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace shop {

class OfferModel;

/// The round button of a timed offer on the main screen, with the time left.
class OfferButtonView : public Component {
public:
    void ShowTimer(bool show);
    void Timer(const std::string& time);

    Event<> OnButtonClick;

protected:
    void OnLoad() override;

private:
    Node* timerGroup = nullptr;
    Text* timer = nullptr;
};

/// Puts its offer's button in a free booster slot while the offer is shown and unbought, and opens the offer's window
/// on a tap. `offer` names which: "Sale" or "StarterPack". The starter pack's button also opens its window by itself
/// once, when the colony has grown enough ants after the booster gate opened. It lives as long as the main screen.
class OfferButtonController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(SaleOfferModel& sale, StarterPackModel& starter, ScreenFlow& flow, EconomyModelContainer& economy,
                   AllBoosterController& boosterController);

protected:
    void OnLoad() override;
    void Start() override;

private:
    bool IsShown() const;
    void ActivationCheck();
    void SetInSlot(bool isLoaded);
    void SetAvailable();
    void Hide();
    void ShowPopUp();
    void ForceShowCheck();

    std::string offer;
    std::string slotsName = "slots";
    OfferModel* model = nullptr;
    StarterPackModel* starterPack = nullptr;
    OfferButtonView* view = nullptr;
    BoosterSlotContainer* slots = nullptr;
    ScreenFlow* flow = nullptr;
    GrowAntModel* growModel = nullptr;
    AllBoosterController* boosterController = nullptr;
    Subscription levelUps;
    bool isInSlot = false;
};

}  // namespace shop
