/*
 * Runs a list of steps one at a time with a wait between them. Each frame, Update counts
 * data.Cooldown down or asks the unfinished steps in order, through CheckTutorial, until one
 * shows. That step's OnTutorialShow sets isActivated, which holds Update back until the step ends,
 * and its OnTutorialComplete leads to TutorialCompleteCheck, which records the title and sets the
 * next wait.
 */
#include "colony/tutorials/tutorial_sequence.h"

#include "colony/economy/economy_model_container.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/tutorials/tutorial_settings_model.h"
#include "core/saves/data_container.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

TutorialSequence::TutorialSequence(Services services, TutorSaveData& data) : services(services), data(data) {}

bool TutorialSequence::ShouldStart() const {
    return !data.IsComplete && services.remoteConfig.isTutorEnabled;
}

bool TutorialSequence::IsDone(std::string_view title) const {
    return data.HasCompleted(title);
}

TutorialStepView& TutorialSequence::ViewOf(Node& views, std::string_view title) {
    for (TutorialStepView* view : views.GetAllInChildren<TutorialStepView>()) {
        if (view->Title() == title) return *view;
    }
    views.Reject(fmt::format("has no TutorialStepView of \"{}\"", title));
}

void TutorialSequence::Add(const TutorialStep& step, TutorialStepView& view, MakeTutorialStep make) {
    // A null pointer makes the controller count in its own member, so the taps of a single-tap
    // step are not saved.
    int* saved = step.taps > 1 ? &services.dataContainer.GetData<GrowTutorSaveData>().Stage : nullptr;
    std::function<bool()> mayShow;
    if (step.waitsForBattleLevel) {
        mayShow = [this] { return services.economy.ExperienceModel().Level() >= services.settings.MinColonyLevel(); };
    }
    tutorials.push_back(
        make ? make(view, services.analytics, saved, std::move(mayShow))
             : std::make_unique<TutorialStepController>(step, view, services.analytics, saved, std::move(mayShow)));
}

void TutorialSequence::Init() {
    for (const auto& step : tutorials) {
        subscriptions += step->OnTutorialShow.Subscribe([this](bool isActive) { isActivated = isActive; });
        subscriptions +=
            step->OnTutorialComplete.Subscribe([this](std::string_view title) { TutorialCompleteCheck(title); });
        step->Init();
    }
}

bool TutorialSequence::Update(float deltaTime) {
    if (tutorials.empty() || isActivated || !ShouldStart()) return false;
    // The frame that uses up the wait still returns false, so a step shows one frame later at the
    // earliest.
    if (data.Cooldown > 0) {
        data.Cooldown -= deltaTime;
        return false;
    }
    // Only a step that waits for something passes its turn; being last, it holds the sequence.
    for (const auto& step : tutorials) {
        if (!step->IsComplete() && step->CheckTutorial()) return true;
    }
    return false;
}

void TutorialSequence::TutorialCompleteCheck(std::string_view title) {
    if (!data.HasCompleted(title)) data.CompleteStages.emplace_back(title);
    ++data.Stage;
    // The step marks itself complete before it raises the event, so the one just finished counts
    // here too.
    data.IsComplete = std::ranges::all_of(tutorials, [](const auto& step) { return step->IsComplete(); });
    // Stage has already grown: when it goes from 0 to 1, the wait is the one at index 0. An index
    // past the end of the list gives 0.1 seconds.
    data.SetCooldown(services.settings.GetCooldown(data.Stage - 1));
}

}  // namespace colony
