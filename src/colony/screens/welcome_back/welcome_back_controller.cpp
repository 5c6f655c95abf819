#include "colony/screens/welcome_back/welcome_back_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/tutorials/tutor_save_data.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "engine/host/clock.h"

namespace colony {

class WelcomeBackWindowController;

namespace {

constexpr double TicksPerSecond = 1e7;
constexpr double LongestAbsence = 7 * 24 * 3600;

std::int64_t TicksOf(DateTime time) {
    constexpr std::int64_t TicksBefore1970 = 621'355'968'000'000'000;
    return TicksBefore1970 + std::llround(time.UnixSeconds() * 1e6) * 10;
}

}  // namespace

void TimeAwayTrigger::Watch(Container& container, SceneType scene, SessionStamp& stamp,
                            const OfflineIncomeModel& settings) {
    container.ResolveInto(flow, windows, clock);
    ownScene = scene;
    data = &stamp;
    model = &settings;
    tutorData = &container.Resolve<DataContainer>().GetData<TutorSaveData>();
    if (data->SessionSavedTime <= 0) Stamp();

    auto& events = container.Resolve<AppEventsBroadcaster>();
    subscriptions +=
        container.Resolve<SceneLoader>().OnSceneChange.Subscribe([this](SceneType type) { ShowPopupCheck(type); });
    subscriptions += events.ApplicationLeaving.Subscribe([this] {
        // Quitting from the background is no second leaving: the time there was time away.
        if (isSceneActive && !std::exchange(hasLeft, true)) Stamp();
    });
    subscriptions += events.ApplicationFocus.Subscribe([this](bool hasFocus) {
        if (!hasFocus) return;
        hasLeft = false;
        if (isSceneActive) Check();
    });
}

float TimeAwayTrigger::SecondsAway() const {
    const double seconds = static_cast<double>(TicksOf(clock->UtcNow()) - data->SessionSavedTime) / TicksPerSecond;
    return static_cast<float>(std::min(seconds, LongestAbsence));
}

void TimeAwayTrigger::Stamp() {
    if (!isPending) data->SessionSavedTime = TicksOf(clock->UtcNow());
}

void TimeAwayTrigger::ResetTimer() {
    isPending = false;
    Stamp();
}

bool TimeAwayTrigger::IsDue() {
    isPending = SecondsAway() > model->MinOfflineTime() && tutorData->IsComplete;
    return isPending;
}

void TimeAwayTrigger::ShowPopupCheck(SceneType scene) {
    if (scene != SceneType::Game && scene != SceneType::Battle) return;
    const bool isOwn = scene == ownScene;
    if (std::exchange(isSceneActive, isOwn) == isOwn) return;
    isOwn ? OnSceneEntered() : Stamp();
}

void TimeAwayTrigger::Check() {
    if (isPending) {
        OnAwayAgain();
    } else if (IsReady()) {
        tasks.Run(ShowWindowLater());
    }
}

Task<> TimeAwayTrigger::ShowWindowLater() {
    co_await tasks.Delay(model->Delay());
    while (IsWindowOpen() || !CanOpen()) co_await tasks.NextFrame();
    if (isPending) co_await OpenWindow();
}

void WelcomeBackController::Construct(Container& container) {
    Watch(container, SceneType::Game, container.Resolve<DataContainer>().GetData<ComeBackData>(),
          container.Resolve<EconomyModelContainer>().WelcomeBackModel());
}

bool WelcomeBackController::IsReady() {
    if (SecondsAway() > ShortestAbsence && IsDue()) return true;
    ResetTimer();
    return false;
}

void WelcomeBackController::OnSceneEntered() {
    if (std::exchange(isLaunching, false)) {
        IsReady();
    } else {
        Check();
    }
}

bool WelcomeBackController::IsWindowOpen() const {
    return windows->IsOpen<WelcomeBackWindowController>();
}

Task<> WelcomeBackController::OpenWindow() {
    return flow->ShowModal<WelcomeBackWindowController>();
}

void BattleWelcomeBackController::Construct(Container& container) {
    Watch(container, SceneType::Battle, container.Resolve<DataContainer>().GetData<BattleComeBackData>(),
          container.Resolve<EconomyModelContainer>().BattleWelcomeBackModel());
}

bool BattleWelcomeBackController::IsReady() {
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
