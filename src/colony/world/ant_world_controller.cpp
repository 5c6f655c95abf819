/*
 * Drives the colony's scene from one level to the next. StartSequence loads the saved location,
 * and StartLevel sends out the ants. Eaten food arrives through CollectFood, and the end of a
 * level through CompleteLevel, which either goes on to FinishLevel or pauses on a completed
 * location until StartLevel or Travel leaves it. The methods share the saved entry of the current
 * location and the flags isLoaded, isPaused and isStarted. Because loading spans many frames, the
 * tasks wait for isLoaded before they touch the level.
 */
#include "colony/world/ant_world_controller.h"

#include "colony/ants/ant_army_controller.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/world/food/ant_level_controller.h"
#include "colony/world/locations/location_ground.h"
#include "colony/world/world_progress.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "engine/nav/nav_surface.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

void AntWorldController::OnLoad() {
    navSurface = &GetNode().Get<NavSurface>();
    camera = Find("camera");
    antArmyController = Find<AntArmyController>("army");
}

void AntWorldController::Construct(EconomyModelContainer& economy, LocationDatabase& locations,
                                   GameAnalytics& gameAnalytics, GameRemoteConfig& remoteConfig,
                                   AppEventsBroadcaster& eventsBroadcaster, GameAudioController& audioController,
                                   GameResourceProvider& resourceProvider, DataContainer& dataContainer,
                                   SceneLoader& sceneLoader) {
    this->economy = &economy;
    this->locations = &locations;
    this->gameAnalytics = &gameAnalytics;
    this->remoteConfig = &remoteConfig;
    this->eventsBroadcaster = &eventsBroadcaster;
    this->audioController = &audioController;
    this->resourceProvider = &resourceProvider;
    save = &dataContainer.GetData<WorldSaveData>();
    // ChangeLevel destroys the level's node, so the stage and particles that it holds must be
    // copied into the save before each write.
    subscriptions += dataContainer.OnBeforeSave.Subscribe([this] { SaveLevelProgress(); });
    // At the end of the game this scene is gone before the last save is written.
    subscriptions += eventsBroadcaster.ApplicationLeaving.Subscribe([this] { SaveLevelProgress(); });
    subscriptions += sceneLoader.OnSceneChange.Subscribe([this](SceneType type) { PauseGameplay(type); });
    subscriptions += audioController.OnAudioToggle.Subscribe([this](bool active) {
        if (active) PlayMusic();
    });
}

Task<> AntWorldController::StartSequence() {
    locations->Init();
    UpdatePlayerProgress(*save, *locations, GetEngine().preferences);
    // If the saved level cannot be had, the game falls back to the first location, so that Load
    // has a valid place to start from.
    if (!co_await RemoteLoadCheck()) save->LocationID = locations->Maps().front().LocationId;
    co_await Load();
    gameAnalytics->TrackAB(remoteConfig->abSegment);
    eventsBroadcaster->WorldIsLoaded();
    antArmyController->ActivateArmy();
    StartLevel();
}

void AntWorldController::Update() {
    if (isPaused || !isLoaded) return;
    if (loadTimer > 0) {
        loadTimer -= DeltaTime();
        return;
    }
    // The timer is reset before the check is started, so checks begin about ten seconds apart, and
    // the countdown stands still while the world is paused or loading.
    loadTimer = DownloadCheckSeconds;
    tasks.Run(locations->CheckMissingDependencies(save));
}

Task<> AntWorldController::RunStartLevel() {
    co_await tasks.WaitUntil([this] { return isLoaded; });
    // Still paused means that the player stayed on a completed location. It is unloaded and loaded
    // again, which also clears isPaused. The second wait matters when the download fails: isLoaded
    // then stays false until ContinueLoad has succeeded.
    if (isPaused) {
        co_await ChangeLevel(true);
        co_await tasks.WaitUntil([this] { return isLoaded; });
    }
    if (std::exchange(isStarted, true)) co_return;  // A victory and a journey can both be waiting for one level.

    antArmyController->SpawnAnts(economy->GrowAntModel().AntCount());
    OnLevelStart();
    PlayMusic();
    preloading = tasks.Run(LoadNextTemplate());
}

void AntWorldController::AddAnt() {
    // Before the level starts it would come out twice: `StartLevel` sends out all that have been grown.
    if (isStarted) antArmyController->SpawnAnts(1);
}

void AntWorldController::ChangeAntsSkin(AntSkin skin) {
    antArmyController->SetSkin(skin);
}

float AntWorldController::CalculateMultiplier() const {
    return LocationMultiplier(*save, *locations);
}

void AntWorldController::CollectFood() {
    RecalculateLocationProgress();
    OnFoodCollected();
}

void AntWorldController::RecalculateLocationProgress() {
    WorldLocalSaveData& entry = save->LocalSave();
    // A completed location keeps its 100 when its levels are played again.
    if (entry.Progress >= 100) return;
    // Each level is worth an equal share. With 4 levels the share is 25, so at level index 2 with
    // a level progress of 0.5 the result is 50 + 12.5 = 62.5.
    const float share = 100.f / static_cast<float>(model->LevelsCount());
    entry.Progress = share * static_cast<float>(currentLevelNumber) + share * currentLevel->Progress();
}

void AntWorldController::DebugCompleteLevel() {
    if (currentLevel) currentLevel->DebugComplete();
}

void AntWorldController::CompleteLevel() {
    if (!isInBattle) audioController->StopAllSounds();
    gameAnalytics->CompleteLevel();
    save->IncrementalLevelNumber = NextCount(save->IncrementalLevelNumber);

    const WorldLocalSaveData& entry = save->LocalSave();
    const LocationModel* next = locations->GetNextLocation(save->LocationID);
    // The location is completed only if another one follows, the next level number is 0 and it was
    // not complete before. In all other cases play goes on in the same location with the next
    // level number.
    if (!next || NextLevelNumber(entry, *model) != 0 || entry.State == LocationState::complete) return FinishLevel();
    LocationUnlock(*next);
    // isLoaded stays true and the level stays in place, so StartLevel and Travel can pass their
    // first wait and then see the pause.
    isPaused = true;
    OnLocationComplete();
}

void AntWorldController::LocationUnlock(const LocationModel& next) {
    gameAnalytics->LocationCompleted();
    save->LocalSave().Progress = 100;
    save->LocalSave().State = LocationState::complete;
    save->GetSave(next.LocationId).State = LocationState::unlocked;
    gameAnalytics->LocationUnlocked(next.LocationId);
}

Task<> AntWorldController::RunFinishLevel() {
    // ChangeLevel clears isLoaded, so a second call for the same level ends here instead of
    // skipping a level.
    if (!isLoaded) co_return;
    WorldLocalSaveData& entry = save->LocalSave();
    const int next = NextLevelNumber(entry, *model);
    OnLevelComplete();
    // The entry must be updated before ChangeLevel, because SpawnLevel reads the level number and
    // the collected particles from it.
    entry.ResetParticles();
    entry.LevelNumber = next;
    co_await ChangeLevel(false);
}

Task<> AntWorldController::Travel(std::string location) {
    co_await tasks.WaitUntil([this] { return isLoaded; });
    // On a paused location the finished level is still the saved one, so the entry moves on to the
    // next level here, and the gems for the completed location are paid. CompleteLevel has already
    // advanced IncrementalLevelNumber in that case, so only the other branch does it.
    if (isPaused) {
        WorldLocalSaveData& left = save->LocalSave();
        left.LevelNumber = NextLevelNumber(left, *model);
        left.ResetParticles();
        resourceProvider->AddResource(ResourceType::gem, remoteConfig->elementCompletedGems);
    } else {
        SaveLevelProgress();
        save->IncrementalLevelNumber = NextCount(save->IncrementalLevelNumber);
    }
    // LocalSave follows LocationID, so this has to come after the entry of the location being left
    // has been written.
    save->LocationID = locations->GetLocation(location).LocationId;
    co_await ChangeLevel(true);
    // If the download failed, the start waits inside RunStartLevel until the level has been loaded
    // after all.
    StartLevel();
}

void AntWorldController::SaveLevelProgress() {
    // Between levels currentLevel is null, and during a load the new level is not ready yet. In
    // both cases the save keeps what it has.
    if (!isLoaded) return;
    save->LocalSave().LevelStage = currentLevel->Stage();
    save->LocalSave().CollectedParticles = currentLevel->Save();
}

void AntWorldController::PauseGameplay(SceneType type) {
    audioController->StopAllSounds();
    // Other scenes only silence the sounds; the army, the camera and the music are left as they
    // are.
    if (type != SceneType::Battle && type != SceneType::Game) return;
    isInBattle = type == SceneType::Battle;
    isInBattle ? antArmyController->PauseArmy() : antArmyController->UnpauseArmy();
    ShowView();
    PlayMusic();
}

void AntWorldController::ShowView() {
    camera->SetActive(!isInBattle);
    // There is no ground between locations. LoadLocationModel calls this again after spawning one,
    // so a ground that arrives during a battle is hidden too.
    if (currentGround) currentGround->ShowScenery(!isInBattle);
}

void AntWorldController::PlayMusic() {
    if (!isInBattle) audioController->PlayMusic(save->LocationID);
}

}  // namespace colony
