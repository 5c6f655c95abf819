/*
 * Binds what lives for the whole run, before the first scene is loaded. The order of the calls is
 * itself a rule: objects with a role are initialised, ticked and disposed in it, with the save
 * systems at the head and the app's own installer at the end. Objects bound here serve the scenes
 * loaded later, such as the SceneLoader that the splash flow takes.
 */
#include "app/flow/ad_music_pause.h"
#include "app/flow/app_controller.h"
#include "app/installers/installers.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/game_screen/level_controller.h"
#include "colony/service_queries.h"
#include "core/audio/audio_settings.h"
#include "core/audio/game_audio_config.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/flow/quality_controller.h"
#include "core/flow/scene_loader.h"
#include "core/installers.h"
#include "core/previews/sprite_atlases_container.h"
#include "engine/engine.h"
#include "services/installers.h"

namespace app {

namespace {

void BindSounds(Container& container, Scene& scene) {
    container.Bind<GameAudioController>().Eager();
    // This object has no methods to call: the subscription made in its constructor does the work,
    // so it has to be made eagerly. It keeps a reference to the audio controller bound above,
    // which must outlive it.
    container.Bind<AdMusicPause>().Eager();
    scene.BindSettings<GameAudioConfig>("settings/game_audio").Eager();
    scene.BindSettings<AudioSettings>("settings/audio").As<IAudioSettings>();
    AudioInstaller::InstallBindings(container);
}

}  // namespace

void InstallProject(Container& container, Scene& project) {
    SaveSystemInstaller::InstallBindings(container);
    SaveDataSystemInstaller::InstallBindings(container);
    CommonInstaller::InstallBindings(project);
    UserProfileInstaller::InstallBindings(container);
    VibrationInstaller::InstallBindings(container);
    HindiLocalizationOnIOSFixInstaller::InstallBindings(container);
    IntegrationInstaller::InstallBindings(container);
    AnalyticsInstaller::InstallBindings(container, project);
    RemoteConfigInstaller::InstallBindings(container, project);
    AdsInstaller::InstallBindings(container, project);
    GeolocationInstaller::InstallBindings(container);
    AppVersionComparerInstaller::InstallBindings(container);
    SettingsInstaller::InstallBindings(project);
    project.BindSettings<colony::LevelReward>("settings/level_reward");
    ProjectInstaller::InstallBindings(container, project);
}

void ProjectInstaller::InstallBindings(Container& container, Scene& scene) {
    ConsentInstaller::InstallBindings(container, scene);
    container.Bind<SceneLoader>();
    scene.BindSettings<SpriteAtlasesContainer>("settings/SpriteAtlasesContainer");
    scene.BindNewComponent<AppEventsBroadcaster>().Eager();
    // Takes the broadcaster bound above. As disposal follows the order of the bindings, its final
    // save comes after role objects bound earlier have been disposed.
    container.Bind<AppController>();
    container.Bind<IsDeviceWeakChecker>();
    container.Bind<QualityController>();
    container.Bind<colony::GameResourceProvider>().Eager();
    // This binding and the next answer interfaces of the services layer with colony classes, so
    // that services can ask without naming the colony.
    container.Bind<colony::ProgressSource>().As<services::IProgressSource>();
    container.Bind<colony::LocationList>().As<services::ILocationList>();
    BindSounds(container, scene);
}

}  // namespace app
