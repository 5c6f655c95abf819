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

void InstallSounds(Scene& scene) {
    scene.GetContainer().Bind<GameAudioController>();
    scene.GetContainer().Bind<AdMusicPause>().Eager();
    scene.BindSettings<GameAudioConfig>("settings/game_audio").Eager();
    scene.BindSettings<AudioSettings>("settings/audio").As<IAudioSettings>();
    AudioInstaller::InstallBindings(scene);
}

}  // namespace

void InstallProject(Scene& project) {
    SaveSystemInstaller::InstallBindings(project);
    SaveDataSystemInstaller::InstallBindings(project);
    CommonInstaller::InstallBindings(project);
    UserProfileInstaller::InstallBindings(project);
    VibrationInstaller::InstallBindings(project);
    HindiLocalizationOnIOSFixInstaller::InstallBindings(project);
    IntegrationInstaller::InstallBindings(project);
    AnalyticsInstaller::InstallBindings(project);
    RemoteConfigInstaller::InstallBindings(project);
    AdsInstaller::InstallBindings(project);
    GeolocationInstaller::InstallBindings(project);
    AppVersionComparerInstaller::InstallBindings(project);
    SettingsInstaller::InstallBindings(project);
    project.BindSettings<colony::LevelReward>("settings/level_reward");
    ProjectInstaller::InstallBindings(project);
}

void ProjectInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    ConsentInstaller::InstallBindings(scene);
    container.Bind<SceneLoader>();
    scene.BindSettings<SpriteAtlasesContainer>("settings/SpriteAtlasesContainer");
    scene.BindNewComponent<AppEventsBroadcaster>().Eager();
    container.Bind<AppController>();
    container.Bind<IsDeviceWeakChecker>();
    container.Bind<QualityController>();
    container.Bind<colony::GameResourceProvider>();
    container.Bind<colony::ProgressSource>().As<services::IProgressSource>();
    container.Bind<colony::LocationList>().As<services::ILocationList>();
    InstallSounds(scene);
}

}  // namespace app
