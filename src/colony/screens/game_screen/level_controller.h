#pragma once

#include "colony/fwd.h"
#include "engine/assets/archive.h"

namespace colony {

/// A level that is run by hand from the game screen. The colony's own levels are the `AntWorldController`'s.
class LevelController {
public:
    LevelController(GameAnalytics& analytics, Log& log) : analytics(analytics), log(log) {}

    void StartLevel();
    void VictoryLevel() {}
    /// Such a level has nothing to continue or restart, and says so in the log.
    void ContinueLevel();
    void RestartLevel();

private:
    GameAnalytics& analytics;
    Log& log;
};

/// What such a level is worth.
struct LevelReward {
    struct Item {
        std::string ItemId;
        int Count = 0;

        void Describe(Archive& archive) {
            archive.Field("ItemId", ItemId);
            archive.Field("Count", Count);
        }
    };

    Item RewardData;
    int Multiplier = 1;

    void Describe(Archive& archive) {
        archive.Field("RewardData", RewardData);
        archive.Field("Multiplier", Multiplier);
    }
};

}  // namespace colony
