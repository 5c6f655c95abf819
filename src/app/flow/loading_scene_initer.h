#pragma once

#include "app/flow/base_scene_initer.h"
#include "core/flow/loading_bar_widget.h"
#include "engine/base/date_time.h"

namespace app {

/// Loads the three working scenes behind the loading screen, and takes that away once the colony has its level and the
/// interface is there, whichever comes last.
class LoadingSceneIniter : public BaseSceneIniter, public IDisposable {
public:
    LoadingSceneIniter(LoadingBarWidget& loadingBarWidget, SceneLoader& sceneLoader, IGdprChecker& gdprChecker,
                       AppEventsBroadcaster& eventsBroadcaster, GameAnalytics& gameAnalytics, Scenes& scenes,
                       Localization& localization, GameClock& clock, Scheduler& scheduler, Log& log);

    void Dispose() override { worldLoaded.Reset(); }

protected:
    void RunSceneFlow() override { tasks.Run(Load()); }

private:
    Task<> Load();
    void SetLanguage();
    Task<> CheckGdpr();
    void UnloadCurrentScene();
    void OnSceneLoaded(const Scene& scene);
    void Finish();

    LoadingBarWidget& loadingBarWidget;
    IGdprChecker& gdprChecker;
    AppEventsBroadcaster& eventsBroadcaster;
    GameAnalytics& gameAnalytics;
    Scenes& scenes;
    Localization& localization;
    GameClock& clock;
    Log& log;
    DateTime startLoading;
    Subscription worldLoaded;
    Subscription sceneLoaded;
    TaskScope tasks;
};

}  // namespace app
