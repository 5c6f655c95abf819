/*
 * Drives the loading screen: chooses the language, waits for the consent check, then adds the
 * colony, arena and interface scenes one after the other. The end does not hang on that sequence
 * but on two events, the loaded world and the loaded Ui scene. When both have happened, the
 * Loading scene is unloaded and the time taken is reported.
 */
#include "app/flow/loading_scene_initer.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/flow/game_clock.h"
#include "engine/engine.h"
#include "services/analytics/game_analytics.h"
#include "services/consent/gdpr_checker.h"

namespace app {

LoadingSceneIniter::LoadingSceneIniter(LoadingBarWidget& loadingBarWidget, SceneLoader& sceneLoader,
                                       IGdprChecker& gdprChecker, AppEventsBroadcaster& eventsBroadcaster,
                                       GameAnalytics& gameAnalytics, Scenes& scenes, Localization& localization,
                                       GameClock& clock, Scheduler& scheduler, Log& log)
    : BaseSceneIniter(sceneLoader),
      loadingBarWidget(loadingBarWidget),
      gdprChecker(gdprChecker),
      eventsBroadcaster(eventsBroadcaster),
      gameAnalytics(gameAnalytics),
      scenes(scenes),
      localization(localization),
      clock(clock),
      log(log),
      tasks(scheduler) {}

Task<> LoadingSceneIniter::Load() {
    SetLanguage();
    startLoading = clock.UtcNow();
    // Subscribes before the scenes load, because the world may report itself during the loop below
    // and the event would be missed.
    worldLoaded = eventsBroadcaster.OnWorldLoaded.Subscribe([this] { UnloadCurrentScene(); });
    loadingBarWidget.UpdateProgress(0.9f);
    co_await CheckGdpr();
    // Ui comes last because ComposeGame defines it on top of Game and Battle, and Battle on top of
    // Game.
    for (const SceneType scene : {SceneType::Game, SceneType::Battle, SceneType::Ui}) {
        co_await sceneLoader.LoadSceneAsync(scene, LoadMode::Additive);
    }
    loadingBarWidget.UpdateProgress(1);
}

void LoadingSceneIniter::SetLanguage() {
    const std::string language = localization.DeviceLanguage();
    const bool translated = localization.HasLanguage(language);
    if (!translated) log.Warning("System language not localized: {}", language);
    localization.SetCurrentLanguage(translated ? language : "English");
}

Task<> LoadingSceneIniter::CheckGdpr() {
    co_await gdprChecker.CheckGdprPolicy();
    co_await tasks.Delay(0.1);
}

void LoadingSceneIniter::UnloadCurrentScene() {
    worldLoaded.Reset();
    // With the Ui scene already there, nothing is left to wait for; otherwise its later load calls
    // Finish.
    if (scenes.Find(SceneLoader::GetSceneNameByType(SceneType::Ui))) return Finish();
    sceneLoaded = scenes.OnSceneLoaded.Subscribe([this](Scene& scene, LoadMode) { OnSceneLoaded(scene); });
}

void LoadingSceneIniter::OnSceneLoaded(const Scene& scene) {
    // Other scenes that load in the meantime are ignored, and the subscription stays.
    if (scene.Name() != SceneLoader::GetSceneNameByType(SceneType::Ui)) return;
    loadingBarWidget.GetNode().Topmost().SetActive(false);
    sceneLoaded.Reset();
    Finish();
}

void LoadingSceneIniter::Finish() {
    sceneLoader.UnloadSceneAsync(SceneType::Loading);
    gameAnalytics.LoadingScreenShown(clock.UtcNow() - startLoading);
}

}  // namespace app
