#pragma once

#include "library/quests/events_logger.h"
#include "library/quests/quest_services.h"

namespace examples {

using namespace library;
using namespace library::quests;

/// Drives the quest module as a game would: starts its services, opens its windows and reports test events.
class ExampleQuestContoller : public Component {
public:
    void Construct(BaseUserProfileModel& userProfileModel, IAchievementsService& achievementsService,
                   IDailyQuestService& dailyQuestService, IEventsLogger& eventsLogger);

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReadCoins();

    BaseUserProfileModel* _userProfileModel = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    IDailyQuestService* _dailyQuestService = nullptr;
    IEventsLogger* _eventsLogger = nullptr;
    int _currentCoins = 0;
    Text* coinsLabel = nullptr;
    bool started = false;
};

/// The quest example's scene, "scenes/library/quests", with the module's installers.
void ComposeQuestExample(Engine& game);

}  // namespace examples
