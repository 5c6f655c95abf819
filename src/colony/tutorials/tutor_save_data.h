#pragma once

#include <algorithm>

#include "colony/fwd.h"
#include "core/saves/saveable_base.h"

namespace colony {

/// The step after which the start popups, boosters, offers and the banner may appear.
constexpr std::string_view FoodUpgradeTutorialTitle = "FoodUpgradeTutorial";

/// How far the player is through one sequence of tutorial steps. Other features read it to hold back until the basics
/// are learnt.
struct TutorSaveData : SaveableBase {
    /// The steps completed so far, and their titles.
    int Stage = 0;
    std::vector<std::string> CompleteStages;
    /// Seconds until the next step may show.
    float Cooldown = 0;
    bool IsComplete = false;

    void InitDefaultData() override {
        Stage = 0;
        IsComplete = false;
        CompleteStages.clear();
    }
    void SetCooldown(float cooldown) { Cooldown = IsComplete ? 0 : cooldown; }
    bool HasCompleted(std::string_view title) const {
        return std::find(CompleteStages.begin(), CompleteStages.end(), title) != CompleteStages.end();
    }
    /// What the start popups, boosters, offers and the banner wait for.
    bool KnowsTheBasics() const { return IsComplete || HasCompleted(FoodUpgradeTutorialTitle); }

    void Describe(Archive& archive) override {
        archive.Field("Stage", Stage);
        archive.Field("Cooldown", Cooldown);
        archive.Field("IsComplete", IsComplete);
        archive.Field("CompleteStages", CompleteStages);
    }
};

/// The battle screen's own sequence, kept apart from the colony's.
struct BattleModeTutorSaveData : TutorSaveData {};

/// The grow taps counted while the grow step is on screen, so that a restart does not ask for them again.
struct GrowTutorSaveData : SaveableBase {
    int Stage = 0;

    void Describe(Archive& archive) override { archive.Field("Stage", Stage); }
};

}  // namespace colony
