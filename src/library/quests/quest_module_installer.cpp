/*
 * Registers the quest module's parts, so that services, counters, commands and windows can be
 * built from one container and scene. The bindings are grouped into achievements, daily quests,
 * currency mappers and the parts both sides share. The settings and the component types are
 * registered by separate entry points, and the services and counters rely on those settings, which
 * they take by reference.
 */
#include "library/quests/quest_module_installer.h"

#include "core/flow/tick_events_broadcaster.h"
#include "engine/engine.h"
#include "library/quests/claim_commands.h"
#include "library/quests/currency_mappers.h"
#include "library/quests/daily_task_data_provider.h"
#include "library/quests/events_logger.h"
#include "library/quests/progress_counters.h"
#include "library/quests/quest_data_providers.h"
#include "library/quests/show_notification_command.h"
#include "library/quests/ui/achievements_window.h"
#include "library/quests/ui/daily_quest_window.h"
#include "library/quests/ui/quest_notification_view.h"

namespace library::quests {

namespace {

// Finds the node under the scene root or creates it on first need, so the achievement and daily
// quest pools share one parent whichever asks first.
Node& ObjectPool(Scene& scene) {
    Node* found = scene.Root().TryFind("ObjectPool");
    return found ? *found : scene.Root().CreateChild("ObjectPool");
}

void InstallAchievements(Container& container, Scene& scene) {
    container.Bind<AchievementDataProvider>();
    container.Bind<AchievementsService>().As<IAchievementsService>();
    // Transient because `EventsLogger` takes its counter as a `unique_ptr` and so must own an
    // instance of its own.
    container.BindTransient<AchievementProgressCounter>();
    // The lambda keeps a reference to the scene, so the scene has to outlive any call of the
    // factory. The pool node is looked up when the factory runs, not when it is bound.
    container.BindFactory<AchievementItemMemoryPool>(
        [&scene] { return std::make_unique<AchievementItemMemoryPool>(ObjectPool(scene)); });
    scene.BindComponent<AchievementsWindow>();
    // Each row kind asks for its own claim by its type.
    container.Bind<ClaimAchievementRewardCommand>();
}

void InstallQuests(Container& container, Scene& scene) {
    container.Bind<DailyQuestsDataProvider>();
    container.Bind<DailyQuestService>().As<IDailyQuestService>();
    container.BindTransient<DailyQuestProgressCounter>();
    // `DailyQuestService` owns its provider through a `unique_ptr`, hence transient, as with the
    // counters.
    container.BindTransient<DailyTaskDataProvider>();
    container.BindFactory<DailyQuestItemMemoryPool>(
        [&scene] { return std::make_unique<DailyQuestItemMemoryPool>(ObjectPool(scene)); });
    container.Bind<ClaimDailyQuestRewardCommand>();
    container.Bind<ClaimExtraRewardCommand>().As<IClaimExtraRewardCommand>();
    scene.BindComponent<DailyQuestWindow>();
}

void InstallContentMappers(Container& container) {
    container.Bind<CurrencyContentMapper>();
    container.Bind<CurrencyMappersContainer>();
    container.Bind<GoldCurrencyMapper>();
    container.Bind<KeysCurrencyMapper>();
}

// Shared by both halves: the logger feeds both counters, and both counters send their banners
// through the one notification command. The tick broadcaster drives the refresh check of the daily
// quests.
void InstallCommon(Container& container, Scene& scene) {
    container.Bind<EventsLogger>().As<IEventsLogger>();
    container.Bind<TickEventsBroadcaster>();
    container.Bind<ShowNotificationCommand>();
    scene.BindComponent<QuestNotificationView>();
}

}  // namespace

void QuestModuleInstaller::InstallBindings(Container& container, Scene& scene) {
    InstallAchievements(container, scene);
    InstallQuests(container, scene);
    InstallContentMappers(container);
    InstallCommon(container, scene);
}

void QuestSettingsInstaller::InstallBindings(Scene& scene) const {
    // The `quests::` qualifier is needed because the members of this struct have the same names as
    // the config types and hide them. The argument is the member, a settings path.
    scene.BindSettings<quests::AchievementsConfig>(AchievementsConfig);
    scene.BindSettings<quests::DailyQuestsConfig>(DailyQuestsConfig);
}

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AchievementsWindow, AchievementItem, DailyQuestWindow, DailyQuestItem, ExtraRewardContainer>();
    registry.Add<QuestNotificationView>();
}

}  // namespace library::quests
