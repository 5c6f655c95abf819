#pragma once

#include <optional>

#include "colony/tutorials/tutor_save_data.h"
#include "colony/tutorials/tutorial_sequence.h"
#include "core/saves/data_container.h"
#include "engine/scene/component.h"

namespace colony {

/// The tap on a screen that counts for a step: `ScreenTutorialStep{..., TapOn<&Screen::OnFightButtonClick>}`.
template <auto Click, class Screen>
const Event<>* TapOn(Screen& screen) {
    return &(screen.*Click);
}

/// Base of the sequencer of one screen, which lives in that screen's view above the views of its steps: it starts
/// when the screen first shows, and plays only while the screen is shown. A screen's tutorial is a subclass that gives
/// its table of steps and its record, and the step views below it in the screen's layout.
template <class Screen, class Record>
class ScreenTutorialGroup : public Component {
public:
    void Construct(DataContainer& dataContainer, GameRemoteConfig& remoteConfig, TutorialSettingsModel& settings,
                   GameAnalytics& analytics, EconomyModelContainer& economy) {
        sequence.emplace(TutorialSequence::Services{dataContainer, remoteConfig, settings, analytics, economy},
                         dataContainer.GetData<Record>());
    }

    /// A step is on screen.
    bool IsActivated() const { return sequence && sequence->IsActivated(); }

protected:
    /// In the order they show.
    virtual std::span<const ScreenTutorialStep<Screen>> Steps() const = 0;
    /// Before the steps are made, with the progress so far.
    virtual void OnStart(Screen& /*screen*/, const TutorSaveData& /*data*/) {}
    /// A step has shown, which is the one after `stage` steps done.
    virtual void OnStepShown(int /*stage*/) {}

    void Start() override {
        if (!sequence->ShouldStart()) return;
        auto* screen = GetNode().template TryGetInParents<Screen>();
        if (!screen) GetNode().Reject(fmt::format("is not on a {}", ShortTypeName<Screen>()));
        OnStart(*screen, sequence->Data());
        sequence->Create(Steps(), *screen, GetNode());
    }

private:
    void Update() override {
        if (sequence->Update(DeltaTime())) OnStepShown(sequence->Data().Stage);
    }

    std::optional<TutorialSequence> sequence;
};

}  // namespace colony
