#pragma once

#include <utility>

#include "colony/fwd.h"
#include "engine/assets/archive.h"

namespace colony {

/// The pace of the tutorial, and when the battle opens. One for the colony's scene.
class TutorialSettingsModel {
public:
    void Describe(Archive& archive) {
        archive.Field("cooldowns", cooldowns);
        archive.Field("minColonyLevel", minColonyLevel);
    }

    /// Seconds to wait after the step of this index.
    float GetCooldown(int index) const {
        return index >= 0 && std::cmp_less(index, cooldowns.size()) ? cooldowns[index] : 0.1f;
    }
    int MinColonyLevel() const { return minColonyLevel; }

private:
    std::vector<float> cooldowns;
    int minColonyLevel = 3;
};

}  // namespace colony
