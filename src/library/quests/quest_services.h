#pragma once

#include <memory>
#include <vector>

#include "library/quests/quest_config.h"

namespace library::quests {

class AchievementsWindow;
class DailyQuestWindow;
class DailyTaskDataProvider;

/// A service whose owner starts and stops it.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class IAchievementsService : public IService {
public:
    virtual void ShowWindow() = 0;
};

class IDailyQuestService : public IService {
public:
    virtual void ShowWindow() = 0;
};

/// Opens the achievements window.
class AchievementsService : public IAchievementsService {
public:
    AchievementsService(AchievementsConfig& config, AchievementsWindow& achievementsWindow)
        : _config(config), _achievementsWindow(achievementsWindow) {}

    void ShowWindow() override;
    void Initialize() override {}
    void Dispose() override {}

private:
    const AchievementsConfig& _config;
    AchievementsWindow& _achievementsWindow;
};

/// One row of the daily quest window.
struct QuestItemData {
    std::string Name;
    /// Already formatted.
    std::string Description;
    RewardData Reward;
    int Progress = 0;
    int Target = 0;
    /// Its reward was claimed.
    bool IsGettingReward = false;
    int QuestId = 0;
};

/// What the daily quest window shows.
struct DailyQuestWindowData {
    /// Unix seconds of the next draw.
    std::int64_t RefreshTime = 0;
    RewardData ExtraReward;
    std::vector<QuestItemData> QuestItems;
    /// Quests that reached their target, claimed or not.
    int CompletedQuests = 0;
    bool GettingExtraReward = false;
};

/// Draws new daily quests at a fixed interval, keeping the last set as the archive, and fills the daily window.
/// Checks once a tick between `Initialize` and `Dispose`.
class DailyQuestService : public IDailyQuestService {
public:
    DailyQuestService(std::unique_ptr<DailyTaskDataProvider> dailyTaskDataProvider, DailyQuestsConfig& config,
                      TickEventsBroadcaster& tickEvents, DailyQuestWindow& dailyQuestWindow,
                      DataContainer& dataContainer, GameClock& clock, Localization& localization, Log& log);
    ~DailyQuestService() override;

    void ShowWindow() override;
    void Initialize() override;
    void Dispose() override;

    /// A quest that the content no longer has is left out, with a warning.
    DailyQuestWindowData CollectDataFromWindow() const;

private:
    void RefreshQuests();
    void TickEventsOnTick();
    void DailyQuestWindowOnRefreshQuests() { RefreshQuests(); }
    std::int64_t Now() const;

    std::unique_ptr<DailyTaskDataProvider> _dailyTaskDataProvider;
    const DailyQuestsConfig& _config;
    TickEventsBroadcaster& _tickEvents;
    DailyQuestWindow& _dailyQuestWindow;
    DataContainer& _dataContainer;
    GameClock& clock;
    const Localization& localization;
    Log& log;
    Subscription ticking;
    Subscription refreshing;
};

}  // namespace library::quests
