#pragma once

#include <optional>

#include "colony/tutorials/tutorial_sequence.h"
#include "engine/scene/component.h"

namespace colony {

class MainScreenWindowView;
class TutorialGroupView;

/// Leads a new player through the main screen: grow, the two refill upgrades, ant power, the food button, its upgrade,
/// the bottom bar and at last the battle. It lives in the main screen's view, with the views of its steps below it,
/// so it starts when that screen first shows and plays only while it is shown.
class TutorialGroupController : public Component {
public:
    static const std::span<const ScreenTutorialStep<MainScreenWindowView>> Steps;

    void Construct(DataContainer& dataContainer, GameRemoteConfig& remoteConfig, TutorialSettingsModel& settings,
                   GameAnalytics& analytics, EconomyModelContainer& economy);

    bool IsActivated() const { return sequence && sequence->IsActivated(); }

protected:
    void Start() override;

private:
    void Update() override;

    TutorialGroupView* view = nullptr;
    std::optional<TutorialSequence> sequence;
};

}  // namespace colony
