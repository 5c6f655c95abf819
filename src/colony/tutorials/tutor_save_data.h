#pragma once

#include <algorithm>

#include "colony/fwd.h"
#include "core/saves/saveable_base.h"

namespace colony {

/// How far the player is through the tutorial. Other features read it to hold back until the basics are learnt.
struct TutorSaveData : SaveableBase {
    /// The steps completed so far, and their titles.
    int Stage = 0;
    std::vector<std::string> CompleteStages;
    /// Seconds until the next step may show.
    float Cooldown = 0;
    bool IsComplete = false;

    void SetCooldown(float cooldown) { Cooldown = IsComplete ? 0 : cooldown; }
    bool HasCompleted(std::string_view title) const {
        return std::find(CompleteStages.begin(), CompleteStages.end(), title) != CompleteStages.end();
    }
    /// What the start popups, boosters, offers and the banner wait for.
    bool KnowsTheBasics() const { return IsComplete || HasCompleted("FoodUpgradeTutorial"); }

    void Describe(Archive& archive) override {
        archive.Field("Stage", Stage);
        archive.Field("Cooldown", Cooldown);
        archive.Field("IsComplete", IsComplete);
        archive.Field("CompleteStages", CompleteStages);
    }
};

}  // namespace colony
