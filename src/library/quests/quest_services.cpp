/*
 * Opens the quest windows and runs the daily quest cycle. Each tick corrects the saved due time
 * against the clock and, once it is reached, draws a new set, archives the old one and updates the
 * window if it is open. The window can also ask for a refresh itself. What the window shows is
 * rebuilt from the save record and the settings each time, so nothing is cached between calls.
 */
#include "library/quests/quest_services.h"

#include "core/flow/game_clock.h"
#include "core/flow/tick_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "engine/text/localization.h"
#include "library/quests/daily_task_data_provider.h"
#include "library/quests/ui/achievements_window.h"
#include "library/quests/ui/daily_quest_window.h"

namespace library::quests {

void AchievementsService::ShowWindow() {
    _achievementsWindow.ShowWithData(_config.TasksData);
}

DailyQuestService::DailyQuestService(std::unique_ptr<DailyTaskDataProvider> dailyTaskDataProvider,
                                     DailyQuestsConfig& config, TickEventsBroadcaster& tickEvents,
                                     DailyQuestWindow& dailyQuestWindow, DataContainer& dataContainer, GameClock& clock,
                                     Localization& localization, Log& log)
    : _dailyTaskDataProvider(std::move(dailyTaskDataProvider)),
      _config(config),
      _tickEvents(tickEvents),
      _dailyQuestWindow(dailyQuestWindow),
      _dataContainer(dataContainer),
      clock(clock),
      localization(localization),
      log(log) {}

// Placed here, where `DailyTaskDataProvider` is a complete type that `unique_ptr` can delete.
DailyQuestService::~DailyQuestService() = default;

void DailyQuestService::Initialize() {
    // Both callbacks capture `this`, so the subscriptions must not outlive the service.
    ticking = _tickEvents.OnTick.Subscribe([this] { TickEventsOnTick(); });
    refreshing = _dailyQuestWindow.RefreshQuests.Subscribe([this] { DailyQuestWindowOnRefreshQuests(); });
}

void DailyQuestService::Dispose() {
    ticking.Reset();
    refreshing.Reset();
}

void DailyQuestService::ShowWindow() {
    _dailyQuestWindow.ShowWithData(CollectDataFromWindow());
}

std::int64_t DailyQuestService::Now() const {
    return DateTimeExtensions::ToUnixTime(clock.UtcNow());
}

void DailyQuestService::TickEventsOnTick() {
    DailyQuestData& data = _dataContainer.GetData<DailyQuestData>();
    // A clock set back must not put the next draw more than one interval away, nor leave the window counting to it.
    const std::int64_t latest = DateTimeExtensions::ToUnixTime(DateTimeExtensions::ClampWaitEnd(
        DateTimeExtensions::FromUnixTime(data.RefreshTime), clock.UtcNow(), _config.RefreshInterval));
    // `std::exchange` stores the corrected time and yields the old one, so an open window is
    // rebuilt only when the time really changed, not on every tick.
    if (std::exchange(data.RefreshTime, latest) != latest && _dailyQuestWindow.IsOpened())
        _dailyQuestWindow.UpdateWindowData(CollectDataFromWindow());
    // The draw is due at the exact second: with a refresh time of 1000, 999 returns and 1000
    // draws.
    if (Now() < data.RefreshTime) return;
    log.Guarded([this] { RefreshQuests(); });
}

// A request from the window comes straight here without the due check, and the interval then
// restarts from that moment. At 5000 with an interval of 86400, the next draw is due at 91400.
void DailyQuestService::RefreshQuests() {
    DailyQuestData& data = _dataContainer.GetData<DailyQuestData>();
    // The next draw is due one interval from now even if this one fails, so that bad content is not drawn every tick.
    data.RefreshTime = Now() + _config.RefreshInterval;
    // Drawn before anything is archived: a draw that fails leaves the period as it was, extra reward included.
    OrderedMap<int, QuestData> drawn = _dailyTaskDataProvider->GetTasks(data.ActiveQuests);
    data.GettingExtraReward = false;
    // The old active set becomes the archive and the previous archive is dropped, so only one past
    // period is kept.
    data.ArchiveQuests = std::exchange(data.ActiveQuests, std::move(drawn));
    // Comes last, so that the window is filled from the new quests and the cleared claim flag.
    if (_dailyQuestWindow.IsOpened()) _dailyQuestWindow.UpdateWindowData(CollectDataFromWindow());
}

DailyQuestWindowData DailyQuestService::CollectDataFromWindow() const {
    const DailyQuestData& data = _dataContainer.GetData<DailyQuestData>();
    DailyQuestWindowData window{
        data.RefreshTime, _config.ExtraRewardAt(data.ExtraRewardStep), {}, 0, data.GettingExtraReward};
    for (const auto& [id, quest] : data.ActiveQuests) {
        const TaskData* task = _config.FindTaskById(id);
        // Has to precede the reads below: `Threshold` fails on a task without stages, and
        // `front()` on an empty reward list is undefined. A skipped quest stays in the save record
        // but adds neither a row nor a completion.
        if (!task || task->ConditionData.empty() || task->RewardData.empty()) {
            log.Warning("Daily task {} is not in the content any more and is left out", id);
            continue;
        }
        const int target = task->Threshold(0);
        // Daily quests have no later stages, so text, reward and target come from the first
        // entries. Progress is passed uncapped: 7 towards a target of 5 arrives as 7 and counts as
        // completed.
        window.QuestItems.push_back({task->MetaData.Name, task->FormatDescription(localization, 0),
                                     task->RewardData.front(), quest.Progress, target, quest.GettingReward, task->Id});
        if (quest.Progress >= target) ++window.CompletedQuests;
    }
    return window;
}

}  // namespace library::quests
