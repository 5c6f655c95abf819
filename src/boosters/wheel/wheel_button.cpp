/*
 * Keeps the wheel's button in step with the booster gate and opens the wheel, either on a tap or
 * by itself for a player who has not finished the tutorial. OnLoad must run before Construct,
 * which subscribes to the button it finds. Level-ups and the gate's opening both lead to
 * ForceShowCheck, which opens the wheel at once or leaves it to HoldForcedShow. The subscriptions
 * hold the state: resetting one ends that wait.
 */
#include "boosters/wheel/wheel_button.h"

#include "boosters/boosters/all_booster_controller.h"
#include "boosters/wheel/wheel_window.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/screens/common/screen_flow.h"
#include "core/flow/pop_up_callbacks.h"
#include "core/windows/window_commands.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace boosters {

void WheelButtonController::OnLoad() {
    button = Find("button");
}

void WheelButtonController::Construct(WheelWindowModel& model, AllBoosterController& boosters, ScreenFlow& flow,
                                      const WindowStackQuery& windows, EconomyModelContainer& economy,
                                      PopUpCallbacks& callbacks) {
    this->model = &model;
    this->boosters = &boosters;
    this->flow = &flow;
    this->windows = &windows;
    this->callbacks = &callbacks;
    growModel = &economy.GrowAntModel();
    subscriptions += button->Get<Button>().OnClick.Subscribe([this] { ShowPopUp(); });
}

void WheelButtonController::Start() {
    button->SetActive(false);
    // With the gate open already there is no forced check here; the next level-up makes it.
    if (boosters->IsBecomeAvailable()) {
        button->SetActive(model->IsEnabled());
    } else {
        gateOpening = boosters->OnBecomeAvailable.Subscribe([this] { ShowWheel(); });
    }
    if (!model->IsTutorComplete()) antGrowing = growModel->OnLevelUp.Subscribe([this] { ForceShowCheck(); });
}

void WheelButtonController::ShowWheel() {
    // The gate is waited for once, so a repeated event cannot force the wheel again.
    gateOpening.Reset();
    button->SetActive(model->IsEnabled());
    ForceShowCheck();
}

void WheelButtonController::ForceShowCheck() {
    if (growModel->AntCount() < model->MinAntCount() || model->IsTutorComplete() || !boosters->IsBecomeAvailable())
        return;
    // Dropped before either way of showing, so later level-ups cannot force the wheel a second
    // time.
    antGrowing.Reset();
    if (callbacks->HasStartChainPassed()) return ShowPopUp();
    HoldForcedShow();
}

void WheelButtonController::HoldForcedShow() {
    // Whichever event comes first cancels both subscriptions: the chain's passing opens the wheel,
    // and a wheel closed before that uses up the forced showing.
    chainPassing = callbacks->OnStartChainPassed.Subscribe([this] {
        chainPassing.Reset();
        wheelClosing.Reset();
        ShowPopUp();
    });
    wheelClosing = callbacks->OnWheelPopUpClose.Subscribe([this] {
        chainPassing.Reset();
        wheelClosing.Reset();
    });
}

void WheelButtonController::ShowPopUp() {
    // The start popups may have asked for it already.
    if (windows->IsOpen<WheelOfFortuneWindowController>() || windows->IsWaiting<WheelOfFortuneWindowController>())
        return;
    tasks.Run(flow->ShowModal<WheelOfFortuneWindowController>());
    OnPopUpShow();
}

}  // namespace boosters
