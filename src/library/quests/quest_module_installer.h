#pragma once

#include "library/fwd.h"

namespace library::quests {

/// Binds the services, commands, pools and scene components of the quest module. The scene holds the two windows, the
/// banner and a node "ObjectPool"; the project holds the save store and the profile. Nothing starts here: the owner
/// calls `Initialize` and `Dispose` on the two services.
struct QuestModuleInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// Binds the achievements and the daily quests, from the settings files given.
struct QuestSettingsInstaller {
    std::string AchievementsConfig = "settings/library/quests/achievements";
    std::string DailyQuestsConfig = "settings/library/quests/daily_quests";

    void InstallBindings(Scene& scene) const;
};

void RegisterComponents(ComponentRegistry& registry);

}  // namespace library::quests
