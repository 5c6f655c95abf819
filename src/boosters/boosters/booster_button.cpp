/*
 * Ties a HUD button to one booster model. The `booster` name picks a row of the table, the model's
 * events then drive the view, and a tap opens that row's window. `Construct` needs the name and
 * the view to be there already, and `Start` finds the slots, without which no placing happens. The
 * ant power booster takes its own branch nearly everywhere: it shows or hides its timer where the
 * others switch between clickable and counting down.
 */
#include "boosters/boosters/booster_button.h"

#include "boosters/boosters/booster_model_container.h"
#include "boosters/boosters/booster_slot_container.h"
#include "boosters/boosters/booster_windows.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/main/main_screen_window_view.h"
#include "core/numbers/number_format.h"
#include "engine/engine.h"
#include "engine/math/whole.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"

namespace boosters {

namespace {

/// Each button's booster and window.
struct ButtonKind {
    std::string_view name;
    // Plain function pointers: lambdas without captures convert to them, which lets the table be
    // `constexpr`.
    BoosterModel& (*model)(BoosterModelContainer&);
    Task<> (*open)(ScreenFlow&);
};

template <class Window>
Task<> Open(ScreenFlow& flow) {
    return flow.ShowModal<Window>();
}

constexpr std::array<ButtonKind, 7> Kinds = {{
    {"AutoClick", [](BoosterModelContainer& c) -> BoosterModel& { return c.AutoClickModel(); },
     Open<AutoClickWindowController>},
    {"BonusFood", [](BoosterModelContainer& c) -> BoosterModel& { return c.BonusFoodModel(); },
     Open<BonusFoodWindowController>},
    {"BonusGems", [](BoosterModelContainer& c) -> BoosterModel& { return c.BonusGemsModel(); },
     Open<BonusGemsWindowController>},
    {"FullRefill", [](BoosterModelContainer& c) -> BoosterModel& { return c.FullRefillModel(); },
     Open<FullRefillWindowController>},
    {"FreeGrow", [](BoosterModelContainer& c) -> BoosterModel& { return c.FreeGrowModel(); },
     Open<FreeGrowWindowController>},
    {"AntSpeed", [](BoosterModelContainer& c) -> BoosterModel& { return c.AntSpeedModel(); },
     Open<AntSpeedWindowController>},
    {"AntPower", [](BoosterModelContainer& c) -> BoosterModel& { return c.AntPowerModel(); },
     Open<AntPowerBoosterWindowController>},
}};

}  // namespace

void BoosterButtonView::OnLoad() {
    offerFill = Find<Graphic>("ring");
    timerGroup = Find("timerGroup");
    timer = Find<Text>("timerGroup/timer");
    // Optional: without this node `SetMultiplier` does nothing.
    if (Node* label = GetNode().TryFind("multiplier")) multiplier = &label->Get<Text>();
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe([this] { OnButtonClick(); });
}

// The countdown and the readiness exclude each other: a clickable button hides its timer and
// starts to pulse.
void BoosterButtonView::SetClickable(bool isClickable) {
    timerGroup->SetActive(!isClickable);
    isReady = isClickable;
}

void BoosterButtonView::ShowTimerGroup(bool show) {
    timerGroup->SetActive(show);
}

void BoosterButtonView::Timer(float seconds) {
    // A negative rest shows as 00:00, and 125 seconds as 02:05. Minutes are not split into hours,
    // so 3600 gives 60:00.
    const int whole = std::max(0, ToWhole(seconds));
    timer->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void BoosterButtonView::SetOfferFill(float fill) {
    offerFill->fillAmount = std::clamp(fill, 0.f, 1.f);
}

void BoosterButtonView::SetMultiplier(float value) {
    if (multiplier) multiplier->SetText("x" + FormatNumber(value, "0.#"));
}

void BoosterButtonView::Update() {
    // A slow swell says that a tap does something.
    pulse = isReady ? pulse + DeltaTime() : 0;
    // While ready, the scale swings between 0.94 and 1.06, about once in 1.6 seconds. Otherwise it
    // is exactly 1, and the reset pulse makes the next swell start from there.
    GetNode().SetLocalScale(1 + 0.06f * std::sin(pulse * 4) * (isReady ? 1.f : 0.f));
}

void BoosterButtonController::Describe(Archive& archive) {
    archive.Field("booster", booster);
    archive.Field("slots", slotsName);
}

void BoosterButtonController::OnLoad() {
    view = Find<BoosterButtonView>("button");
}

void BoosterButtonController::Construct(BoosterModelContainer& boosterModels, ScreenFlow& flow) {
    const auto found =
        std::find_if(Kinds.begin(), Kinds.end(), [this](const ButtonKind& each) { return each.name == booster; });
    if (found == Kinds.end()) GetNode().Reject(fmt::format("names no booster \"{}\"", booster));
    const ButtonKind& kind = *found;
    model = &kind.model(boosterModels);
    // `open` is copied into the closure, but `flow` is held by reference and has to outlive this
    // button.
    openWindow = [&flow, open = kind.open] { return open(flow); };

    subscriptions += view->OnButtonClick.Subscribe([this] { ShowPopUp(); });
    subscriptions += model->OnBecomeAvailable.Subscribe([this] { SetAvailable(); });
    subscriptions += model->OnTimeOut.Subscribe([this](BaseBooster&) { TimeOut(); });
    // The ring shows the share of the offer that is left: 30 of 120 seconds fill a quarter. The
    // lower bound keeps a zero duration from dividing by zero.
    subscriptions += model->OnOfferDurationUpdate.Subscribe(
        [this](float left) { view->SetOfferFill(left / std::max(model->OfferDuration(), 0.001f)); });
    subscriptions += model->OnLocationChange.Subscribe([this] { LocationChange(); });
    if (model->IsTimed()) {
        subscriptions += model->OnActivate.Subscribe([this] { Activate(); });
        subscriptions += model->OnDurationUpdate.Subscribe([this](float left) { view->Timer(left); });
    }
    if (auto* autoClick = dynamic_cast<AutoClickBoosterModel*>(model))
        subscriptions += autoClick->OnAutoClick.Subscribe([this] { Click(); });
    if (auto* power = dynamic_cast<AntPowerBoosterModel*>(model)) view->SetMultiplier(power->PowerMultiplier());
}

void BoosterButtonController::Start() {
    // The slots belong to the screen that holds the button.
    slots = GetNode().Parent()->Find<BoosterSlotContainer>(slotsName);
    // Hidden by default; `ActivationCheck` shows it again if the save says that the booster is
    // offered or running.
    view->SetActive(false);
    ActivationCheck();
}

bool BoosterButtonController::IsPower() const {
    return dynamic_cast<const AntPowerBoosterModel*>(model) != nullptr;
}

// Restores the button from the model's state, at the start and after a location change. An
// unloaded model is skipped here; its `OnLocationChange` brings the button back to this check.
void BoosterButtonController::ActivationCheck() {
    if (!model->IsLoaded() || !slots) return;
    const bool running = model->IsTimed() && model->IsActive();
    if (running || model->IsSelected()) SetInSlot(true);
    if (IsPower()) {
        view->SetActive(model->IsSelected());
        view->ShowTimerGroup(running);
        view->Timer(model->Duration());
        return;
    }
    if (!isInSlot) return;
    RefreshClickable();
    if (running) view->Timer(model->Duration());
}

void BoosterButtonController::RefreshClickable() {
    // An untimed booster can be tapped as long as it is selected; a timed one has to be available
    // and not yet running.
    if (!model->IsTimed()) return view->SetClickable(model->IsSelected());
    view->SetClickable(model->IsAvailable() && !model->IsActive());
}

void BoosterButtonController::SetInSlot(bool isLoaded) {
    if (!slots) return;
    // The old slot is given up while the model still holds its index; `SetSlotIndex` below
    // overwrites it.
    if (isInSlot) slots->LeaveSlot(model->SlotIndex());
    int index = model->SlotIndex();
    // The ant power booster goes back to a saved slot only if its index is not negative, and
    // otherwise takes a new one. The others ask for the saved slot whenever they are restored.
    const bool useSaved = isLoaded && (!IsPower() || index >= 0);
    Node& slot = useSaved ? slots->SetInSavedSlot(index) : slots->SetInNewSlot(index);
    model->SetSlotIndex(index);
    isInSlot = true;
    view->GetNode().SetParent(slot, false);
    view->SetActive(true);
}

// A fresh offer takes a new slot, not the saved one, and starts with a full ring.
void BoosterButtonController::SetAvailable() {
    SetInSlot(false);
    if (IsPower()) {
        view->ShowTimerGroup(false);
    } else {
        view->SetClickable(true);
    }
    view->SetOfferFill(1);
}

// The button keeps its slot when the effect starts; only its look changes, from the offer to the
// countdown.
void BoosterButtonController::Activate() {
    if (IsPower()) {
        view->ShowTimerGroup(true);
    } else {
        view->SetClickable(false);
    }
    view->SetOfferFill(1);
    view->Timer(model->Duration());
}

void BoosterButtonController::TimeOut() {
    view->ShowTimerGroup(false);
    view->SetActive(false);
    // Only a held slot is given back, so a time-out without one does not free a slot under a stale
    // index.
    if (isInSlot) slots->LeaveSlot(model->SlotIndex());
    isInSlot = false;
}

void BoosterButtonController::LocationChange() {
    if (!IsPower()) view->SetOfferFill(1);
    view->SetActive(false);
    // The slot holder has just freed every slot.
    isInSlot = false;
    ActivationCheck();
}

void BoosterButtonController::ShowPopUp() {
    const bool running = model->IsTimed() && model->IsActive();
    // The ant power window also opens while the effect runs, as long as the booster is selected.
    // For the others a running effect blocks the tap.
    const bool opens = IsPower() ? model->IsSelected() : model->IsSelected() && !running;
    if (opens) tasks.Run(openWindow());
}

// An automatic click raises the food button's own `OnClick`, so its subscribers react as they do
// to a tap. Outside the main screen, or without that button, nothing happens.
void BoosterButtonController::Click() {
    auto* screen = GetNode().TryGetInParents<MainScreenWindowView>();
    if (Node* food = screen ? screen->GetNode().TryFind("foodButton") : nullptr) food->Get<Button>().OnClick();
}

}  // namespace boosters
