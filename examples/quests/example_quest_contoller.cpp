/*
 * Connects the quest scene's buttons and coin label to the quest services and the user profile.
 * Construct stores the services, OnLoad wires the buttons, and the first OnEnable shows the coins,
 * initializes both quest services and starts to follow the wallet. OnDestroy disposes of both
 * services again.
 */
#include "examples/quests/example_quest_contoller.h"

#include "core/profile/base_user_profile_model.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "examples/example_program.h"
#include "library/quests/events_logger.h"
#include "library/quests/quest_module_installer.h"

namespace examples {

// Keeps addresses only, so the four objects must outlive this component.
void ExampleQuestContoller::Construct(BaseUserProfileModel& userProfileModel, IAchievementsService& achievementsService,
                                      IDailyQuestService& dailyQuestService, IEventsLogger& eventsLogger) {
    _userProfileModel = &userProfileModel;
    _achievementsService = &achievementsService;
    _dailyQuestService = &dailyQuestService;
    _eventsLogger = &eventsLogger;
}

void ExampleQuestContoller::OnLoad() {
    coinsLabel = Find<Text>("coins/amount");
    // The handlers capture this and read the service pointer at the click, so the pointers must be
    // set by the first click, not yet here.
    subscriptions +=
        Find<Button>("achievementsButton")->OnClick.Subscribe([this] { _achievementsService->ShowWindow(); });
    subscriptions += Find<Button>("dailyQuestsButton")->OnClick.Subscribe([this] { _dailyQuestService->ShowWindow(); });
    // The plus buttons only log an event, TestType for gathering and TestType1 for digging; no
    // quest is changed directly from here.
    subscriptions +=
        Find<Button>("gather/plus")->OnClick.Subscribe([this] { _eventsLogger->LogEvent(EventType::TestType); });
    subscriptions +=
        Find<Button>("dig/plus")->OnClick.Subscribe([this] { _eventsLogger->LogEvent(EventType::TestType1); });
}

void ExampleQuestContoller::OnEnable() {
    // The exchange returns the old value: false the first time, so the setup runs, and true from
    // then on. Enabling the component again therefore neither initializes the services twice nor
    // adds a second wallet subscription.
    if (std::exchange(started, true)) return;
    ReadCoins();
    _achievementsService->Initialize();
    _dailyQuestService->Initialize();
    subscriptions += _userProfileModel->OnWalletUpdated.Subscribe([this] { ReadCoins(); });
}

void ExampleQuestContoller::OnDestroy() {
    _achievementsService->Dispose();
    _dailyQuestService->Dispose();
}

void ExampleQuestContoller::ReadCoins() {
    _currentCoins = static_cast<int>(_userProfileModel->GetCurrencyCount(Currencies::COINS));
    // Fills the parameter "v" of the label and leaves the rest of its text to the label itself.
    coinsLabel->SetParameter("v", std::to_string(_currentCoins));
}

void ComposeQuestExample(Engine& game) {
    const auto registerComponents = [](ComponentRegistry& registry) {
        library::quests::RegisterComponents(registry);
        registry.Add<ExampleQuestContoller>();
    };
    ComposeExample(game, registerComponents,
                   {"Quests", "scenes/library/quests", {}, [](Container& container, Scene& scene) {
                        QuestModuleInstaller::InstallBindings(container, scene);
                        QuestSettingsInstaller().InstallBindings(scene);
                        scene.BindComponent<ExampleQuestContoller>();
                    }});
}

}  // namespace examples
