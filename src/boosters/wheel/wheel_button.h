#pragma once

#include "boosters/fwd.h"
#include "engine/scene/component.h"

namespace boosters {

/// The wheel's button on the main screen, shown once the booster gate has opened. Until the player has made the
/// tutorial spin, it also opens the wheel by itself, once a run, when the colony has grown enough, but never before
/// the start popup chain has passed.
class WheelButtonController : public Component {
public:
    void Construct(WheelWindowModel& model, AllBoosterController& boosters, ScreenFlow& flow,
                   const WindowStackQuery& windows, EconomyModelContainer& economy, PopUpCallbacks& callbacks);

    /// After it has opened the wheel.
    Event<> OnPopUpShow;

protected:
    void OnLoad() override;
    void Start() override;

private:
    void ShowWheel();
    void ForceShowCheck();
    void ShowPopUp();
    /// Until the start popup chain has passed. A wheel that it opens, or that the player does meanwhile, is the
    /// forced showing of this run.
    void HoldForcedShow();

    WheelWindowModel* model = nullptr;
    GrowAntModel* growModel = nullptr;
    AllBoosterController* boosters = nullptr;
    ScreenFlow* flow = nullptr;
    const WindowStackQuery* windows = nullptr;
    PopUpCallbacks* callbacks = nullptr;
    Node* button = nullptr;
    Subscription gateOpening;
    Subscription antGrowing;
    Subscription chainPassing;
    Subscription wheelClosing;
};

}  // namespace boosters
