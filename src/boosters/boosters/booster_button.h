#pragma once

#include "boosters/fwd.h"
#include "engine/scene/component.h"

namespace boosters {

class BoosterModel;
class BoosterSlotContainer;

/// The round button of one booster on the main screen: a ring that empties as the offer runs out, a countdown while
/// the effect runs and, for the ant-power booster, its multiplier. It pulses while a tap would open its window.
class BoosterButtonView : public Component {
public:
    void SetClickable(bool isClickable);
    void ShowTimerGroup(bool show);
    /// Minutes and seconds, each cut down: 75.6 s reads "01:15".
    void Timer(float seconds);
    void SetOfferFill(float fill);
    void SetMultiplier(float multiplier);

    Event<> OnButtonClick;

protected:
    void OnLoad() override;
    void OnDisable() override { GetNode().SetLocalScale(1); }

private:
    void Update() override;

    Graphic* offerFill = nullptr;
    Node* timerGroup = nullptr;
    Text* timer = nullptr;
    Text* multiplier = nullptr;
    bool isReady = false;
    float pulse = 0;
};

/// Shows its booster's button in a free slot while the booster is selected, and opens its window on a tap. `booster`
/// names which one; the auto-click button also taps the food button for the booster. It lives as long as the main
/// screen, on a node that stays active while its view, below it, comes and goes.
class BoosterButtonController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(BoosterModelContainer& boosterModels, ScreenFlow& flow);

protected:
    void OnLoad() override;
    /// Its view is placed only once the tree is awake.
    void Start() override;

private:
    bool IsPower() const;
    void ActivationCheck();
    void SetInSlot(bool isLoaded);
    void SetAvailable();
    void Activate();
    void TimeOut();
    void LocationChange();
    void ShowPopUp();
    void Click();
    void RefreshClickable();

    std::string booster;
    std::string slotsName = "slots";

    BoosterModel* model = nullptr;
    BoosterButtonView* view = nullptr;
    BoosterSlotContainer* slots = nullptr;
    std::function<Task<>()> openWindow;
    bool isInSlot = false;
};

}  // namespace boosters
