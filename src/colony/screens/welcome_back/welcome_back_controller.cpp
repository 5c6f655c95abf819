/*
 * Measures absence from a saved time stamp and moves through the trigger's states to decide when a
 * welcome-back window opens. Scene changes and focus events drive the shared base class; its two
 * subclasses supply the window, the readiness test and the saved stamp for the colony and the
 * battle. While a reward is due or on offer, ordinary play must not restamp the time, or the
 * reward would shrink. ResetTimer ends that hold.
 */
#include "colony/screens/welcome_back/welcome_back_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/tutorials/tutor_save_data.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "core/windows/window_commands.h"

namespace colony {

class WelcomeBackWindowController;

namespace {

constexpr double TicksPerSecond = DateTimeExtensions::TicksPerSecond;
constexpr double LongestAbsence = 7 * 24 * 3600;

}  // namespace

void TimeAwayTrigger::Watch(const TriggerServices& services, SceneType scene, SessionStamp& stamp,
                            const OfflineIncomeModel& settings, State initial) {
    flow = &services.flow;
    windows = &services.windows;
    clock = &services.clock;
    ownScene = scene;
    data = &stamp;
    model = &settings;
    tutorData = &services.dataContainer.GetData<TutorSaveData>();
    state = initial;
    // Without this, a first run would count as away since the year 1 and be offered the full seven
    // days.
    if (data->SessionSavedTime <= 0) StampSecondsAgo(0);
    ClampStamp();

    subscriptions += services.sceneLoader.OnSceneChange.Subscribe([this](SceneType type) { OnSceneChange(type); });
    subscriptions += services.events.ApplicationLeaving.Subscribe([this] { OnLeaving(); });
    subscriptions += services.events.ApplicationFocus.Subscribe([this](bool hasFocus) {
        if (hasFocus) OnReturn();
    });
}

float TimeAwayTrigger::SinceStamp() const {
    const double seconds =
        static_cast<double>(DateTimeExtensions::ToTicks(clock->UtcNow()) - data->SessionSavedTime) / TicksPerSecond;
    // Capped while still a double, before the narrowing to float.
    return static_cast<float>(std::min(seconds, LongestAbsence));
}

float TimeAwayTrigger::SecondsAway() const {
    return state == State::Offered ? offered : SinceStamp();
}

void TimeAwayTrigger::StampSecondsAgo(double seconds) {
    // For 90 seconds the stamp lies 900,000,000 ticks before now, so SinceStamp starts again from
    // 90.
    data->SessionSavedTime = DateTimeExtensions::ToTicks(clock->UtcNow()) - std::llround(seconds * TicksPerSecond);
}

void TimeAwayTrigger::ClampStamp() {
    data->SessionSavedTime = DateTimeExtensions::ClampWaitStartTicks(data->SessionSavedTime, clock->UtcNow());
}

void TimeAwayTrigger::ResetTimer() {
    state = State::Playing;
    StampSecondsAgo(0);
}

bool TimeAwayTrigger::IsDue() {
    // An open offer is left alone: going on would change the state and lose the time on offer.
    if (state == State::Offered) return true;
    ClampStamp();
    const bool isDue = SinceStamp() > model->MinOfflineTime() && tutorData->IsComplete;
    // The answer also sets the state, so calling this is more than a query.
    state = isDue ? State::Due : State::Playing;
    return isDue;
}

void TimeAwayTrigger::OnSceneChange(SceneType scene) {
    if (scene != SceneType::Game && scene != SceneType::Battle) return;
    const bool isOwn = scene == ownScene;
    if (isOwn && state == State::Launching) {
        state = State::Playing;
        // Called for its effect: it leaves the state at Due, or resets the timer.
        IsReady();  // The start popup chain opens the window, after the popups before it.
    } else if (isOwn && state == State::Elsewhere) {
        // Set before the check because the battle's IsReady can return false without touching the
        // state, which would then stay Elsewhere.
        state = State::Playing;
        Check();
    } else if (!isOwn && state == State::Playing) {
        // Only Playing is stamped here. A reward that is due or on offer keeps its stamp and state
        // through the change of scene.
        StampSecondsAgo(0);
        state = State::Elsewhere;
    }
}

void TimeAwayTrigger::OnLeaving() {
    if (state == State::Playing) StampSecondsAgo(0);
    // With 600 seconds on offer, the stamp is set 600 seconds before leaving. After 120 seconds
    // away, OnReturn reads 720; the time spent in front of the window is not counted.
    if (state == State::Offered) StampSecondsAgo(offered);
}

void TimeAwayTrigger::OnReturn() {
    if (state == State::Playing) {
        Check();
    } else if (state == State::Offered) {
        offered = std::max(offered, SinceStamp());  // A clock set back takes nothing.
        OnAwayAgain();
    }
}

void TimeAwayTrigger::Check() {
    if (IsReady()) tasks.Run(ShowWindowLater());
}

Task<> TimeAwayTrigger::ShowWindowLater() {
    co_await tasks.Delay(model->Delay());
    while (IsWindowOpen() || !CanOpen()) co_await tasks.NextFrame();
    if (state == State::Due) co_await Open();
}

Task<> TimeAwayTrigger::Open() {
    // Measured before the window opens, because SecondsAway returns this value from then on. Time
    // spent waiting in Due is included, as the stamp has stayed.
    offered = SinceStamp();
    state = State::Offered;
    return OpenWindow();
}

void WelcomeBackController::Construct(ScreenFlow& flow, const WindowStackQuery& windows, GameClock& clock,
                                      DataContainer& dataContainer, AppEventsBroadcaster& events,
                                      SceneLoader& sceneLoader, EconomyModelContainer& economy) {
    Watch({flow, windows, clock, dataContainer, events, sceneLoader}, SceneType::Game,
          dataContainer.GetData<ComeBackData>(), economy.WelcomeBackModel(), State::Launching);
}

bool WelcomeBackController::IsReady() {
    // An absence of 8 seconds fails the first test and is dropped by the reset, so two of them
    // never make 16.
    if (SecondsAway() > ShortestAbsence && IsDue()) return true;
    ResetTimer();
    return false;
}

bool WelcomeBackController::IsWindowOpen() const {
    return windows->IsOpen<WelcomeBackWindowController>();
}

Task<> WelcomeBackController::OpenWindow() {
    return flow->ShowModal<WelcomeBackWindowController>();
}

void BattleWelcomeBackController::Construct(ScreenFlow& flow, const WindowStackQuery& windows, GameClock& clock,
                                            DataContainer& dataContainer, AppEventsBroadcaster& events,
                                            SceneLoader& sceneLoader, EconomyModelContainer& economy) {
    // Starting as Elsewhere makes the first entry into battle count the time since the saved
    // stamp.
    Watch({flow, windows, clock, dataContainer, events, sceneLoader}, SceneType::Battle,
          dataContainer.GetData<BattleComeBackData>(), economy.BattleWelcomeBackModel(), State::Elsewhere);
}

bool BattleWelcomeBackController::IsReady() {
    // Has comes first, since IsDue may set Due, a state that waits for a window to open.
    return flow->Has<battle::BattleWelcomeBackWindowController>() && IsDue();
}

bool BattleWelcomeBackController::IsWindowOpen() const {
    return windows->IsOpen<battle::BattleWelcomeBackWindowController>();
}

bool BattleWelcomeBackController::CanOpen() const {
    return windows->IsOnTop<battle::BattleGameWindowController>();
}

Task<> BattleWelcomeBackController::OpenWindow() {
    return flow->ShowModal<battle::BattleWelcomeBackWindowController>();
}

}  // namespace colony
